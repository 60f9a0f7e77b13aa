#include "extra/thing.h"
