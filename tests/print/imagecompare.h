// Compares a rendered picture with a reference image kept in tests/print/data: the sizes must be
// equal, and only a small share of pixels may differ by more than a small step of colour (font
// smoothing varies a little between library builds). With KVB_UPDATE_REFERENCE_IMAGES set, the
// reference is written from the picture instead (to be looked at before it is kept).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>

namespace kvbtest {

struct ImageDifference {
    bool sameSize = false;
    qint64 differing = 0; // pixels differing by more than the colour step
    qint64 total = 0;
};

inline ImageDifference CompareImages(const QImage& actual, const QImage& expected, int colourStep)
{
    ImageDifference difference;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    difference.sameSize = a.size() == e.size();
    if (!difference.sameSize)
        return difference;
    difference.total = qint64(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineE = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int step = std::max({std::abs(qRed(lineA[x]) - qRed(lineE[x])),
                                       std::abs(qGreen(lineA[x]) - qGreen(lineE[x])),
                                       std::abs(qBlue(lineA[x]) - qBlue(lineE[x]))});
            if (step > colourStep)
                ++difference.differing;
        }
    }
    return difference;
}

// referenceName: a file of tests/print/data. maxShare: the share of pixels allowed to differ.
inline ::testing::AssertionResult MatchesReferenceImage(const QImage& actual, const QString& referenceName,
                                                        double maxShare = 0.002, int colourStep = 64)
{
    const QString reference = QDir(QStringLiteral(KVBTEST_PRINT_DATA)).filePath(referenceName);
    if (std::getenv("KVB_UPDATE_REFERENCE_IMAGES") != nullptr) {
        if (!actual.save(reference))
            return ::testing::AssertionFailure() << "cannot write " << reference.toStdString();
        return ::testing::AssertionSuccess();
    }
    const QImage expected(reference);
    if (expected.isNull())
        return ::testing::AssertionFailure() << "missing reference image " << reference.toStdString();
    const ImageDifference difference = CompareImages(actual, expected, colourStep);
    const QString kept = QDir::temp().filePath(QStringLiteral("actual-") + referenceName);
    if (!difference.sameSize) {
        actual.save(kept);
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << " instead of "
                                             << expected.width() << "x" << expected.height() << "; picture kept in "
                                             << kept.toStdString();
    }
    if (difference.differing > difference.total * maxShare) {
        actual.save(kept);
        return ::testing::AssertionFailure() << difference.differing << " of " << difference.total
                                             << " pixels differ; picture kept in " << kept.toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace kvbtest
