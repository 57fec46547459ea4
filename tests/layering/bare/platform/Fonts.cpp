// An interface of the platform reaching, by a bare name, into the Qt services
// that open the help window: the check must refuse it.
#include "QtPlatform.h"
