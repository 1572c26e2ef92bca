#include "engine/base/base.h"
