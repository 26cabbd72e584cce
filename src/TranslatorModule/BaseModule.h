#pragma once
// The base of the tool's modules: a number, flags and a name, and an initialisation and an
// end that do nothing here.

#include <cstdint>
#include <string>

class BaseModule
{
public:
    virtual ~BaseModule() = default;
    virtual bool init() { return true; }
    virtual bool uninit() { return true; }

    int32_t moduleNumber = 0;
    int32_t moduleFlags = 0;
    std::string moduleName;
};
