// A control array as the system's windows use them: controls sharing a name, reached by index
// (Command1(0)), with gaps allowed, and elements added at run time (VB's Load Text1(5)).
// The array does not own its design-time elements (their Qt parent does); it deletes the ones
// it loaded when they are unloaded.
#pragma once

#include "platform/uiservices/uierrors.h"

#include <QWidget>
#include <functional>
#include <map>
#include <ranges>
#include <type_traits>
#include <vector>

namespace platform::ui {

namespace detail {
[[noreturn]] void RaiseMissingElement(int index);
[[noreturn]] void RaiseElementLoaded(int index);
[[noreturn]] void RaiseDesignTimeElement(int index);
[[noreturn]] void RaiseEmptyArray();
[[noreturn]] void RaiseNoCreator();
// Copies the stored design properties (text, geometry, font, ...) of one widget to another of
// the same class, as VB does for a new element of a control array.
void CopyWidgetProperties(const QWidget& from, QWidget& to);
} // namespace detail

template <class T>
class ControlArray {
public:
    // Makes a new element from the lowest existing one.
    using Creator = std::function<T*(const T& model, int index)>;

    // Widgets are created by default as a hidden copy of the lowest element, beside it.
    ControlArray() : creator_(defaultCreator()) {}
    explicit ControlArray(Creator creator) : creator_(std::move(creator)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Registers an element designed with the window.
    void Add(int index, T* control)
    {
        if (Exists(index))
            detail::RaiseElementLoaded(index);
        elements_[index] = {control, false};
    }

    T& operator[](int index) const
    {
        T* control = Find(index);
        if (control == nullptr)
            detail::RaiseMissingElement(index);
        return *control;
    }
    T* Find(int index) const
    {
        const auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second.control;
    }
    bool Exists(int index) const { return elements_.contains(index); }
    // The index of control among the elements; -1 when it is none of them.
    int IndexOf(const QObject* control) const
    {
        for (const auto& [index, element] : elements_)
            if (element.control == control)
                return index;
        return -1;
    }

    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const
    {
        if (elements_.empty())
            detail::RaiseEmptyArray();
        return elements_.begin()->first;
    }
    int UBound() const
    {
        if (elements_.empty())
            detail::RaiseEmptyArray();
        return elements_.rbegin()->first;
    }

    std::vector<int> Indices() const
    {
        std::vector<int> indices;
        for (const auto& [index, element] : elements_)
            indices.push_back(index);
        return indices;
    }
    // The elements in index order, for range-for.
    auto Elements() const
    {
        return elements_ | std::views::transform([](const auto& entry) { return entry.second.control; });
    }

    // Adds an element at run time, made from the lowest element.
    T& Load(int index)
    {
        if (Exists(index))
            detail::RaiseElementLoaded(index);
        if (!creator_)
            detail::RaiseNoCreator();
        T* control = creator_((*this)[LBound()], index);
        elements_[index] = {control, true};
        return *control;
    }

    // Removes an element loaded at run time; design-time elements cannot be unloaded.
    void Unload(int index)
    {
        const auto it = elements_.find(index);
        if (it == elements_.end())
            detail::RaiseMissingElement(index);
        if (!it->second.loadedAtRunTime)
            detail::RaiseDesignTimeElement(index);
        T* control = it->second.control;
        elements_.erase(it);
        // Deferred: the element may be unloaded from one of its own signals.
        control->setVisible(false);
        control->deleteLater();
    }

private:
    struct Element {
        T* control = nullptr;
        bool loadedAtRunTime = false;
    };

    static Creator defaultCreator()
    {
        if constexpr (std::is_base_of_v<QWidget, T>) {
            return [](const T& model, int) {
                T* made = new T(model.parentWidget());
                detail::CopyWidgetProperties(model, *made);
                made->hide(); // VB shows a loaded element only when told to
                return made;
            };
        } else {
            return {};
        }
    }

    std::map<int, Element> elements_;
    Creator creator_;
};

} // namespace platform::ui
