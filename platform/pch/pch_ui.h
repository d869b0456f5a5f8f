// The precompiled headers of the windows: the logic's, and the widgets every window includes.
#pragma once
#include "pch.h"

#include <QWidget>
