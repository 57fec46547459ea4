// Stands low and reaches up: the check must refuse it.
#pragma once

#include "wizard/Enter2.h"
