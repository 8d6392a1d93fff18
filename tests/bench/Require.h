#pragma once

#include <gtest/gtest.h>

/// A step that fails ends the benchmark.
inline void require(const testing::AssertionResult &result)
{
    if (!result)
        throw std::runtime_error(result.message());
}
