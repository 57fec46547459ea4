// The teacher's tool reaching into a window: the check must refuse it.
#include "design/Maindef.h"
#include "mainwindow/Main.h"
