#pragma once
#include "top/second.h"
