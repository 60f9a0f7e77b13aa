#include "top/second.h"
#include "top/first.h"
