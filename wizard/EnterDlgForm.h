// The wizard's seven pages with their controls, as generated from its form:
// for the wizard's own files and for its tests, which type into the controls.
// Nothing else of the program reaches them.
#pragma once

#include "ui_EnterDlg.h"
