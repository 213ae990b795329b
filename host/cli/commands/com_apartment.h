#pragma once

// The thread's COM apartment, for as long as a command talks to the office servers. A program that has started COM
// already only counts one more start.

#include "include/platform/com/activation.h"

namespace Host::Cli
{

class ComApartment
{
public:
    ComApartment() { CoInitialize(nullptr); }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

} // namespace Host::Cli
