// The precompiled headers of the windows: the logic's, and the widgets every window includes.
#pragma once
#include "platform/pch/pch.h"

#include <QWidget>
