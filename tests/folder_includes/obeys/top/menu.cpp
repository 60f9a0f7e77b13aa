#include "top/menu.h"
#include "low/cell.h"
