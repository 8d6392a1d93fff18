#pragma once

#include "platform/base/Json.h"

#include <iostream>

/// What a benchmark that is written with GoogleTest has measured. It is printed at exit, after GoogleTest's last line.
inline struct Figures : Json
{
    ~Figures() { std::cout << dump() << std::endl; }
} figures;
