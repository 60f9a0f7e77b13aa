#include "top/menu.h"
