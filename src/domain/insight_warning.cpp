#include "insight_warning.h"
