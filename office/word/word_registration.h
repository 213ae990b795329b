#pragma once

// The word-processing server's class, which the host registers at start: "Word.Application", whose "CurVer" is
// "Word.Application.16". While the registration lives the class can be activated; when it ends, every instance
// still running quits.

#include "platform/com/class_registry.h"

#include <memory>
#include <vector>

namespace OfficeServers
{

class WordRegistration
{
public:
    WordRegistration();
    WordRegistration(const WordRegistration&) = delete;
    WordRegistration& operator=(const WordRegistration&) = delete;
    ~WordRegistration();

private:
    std::vector<Com::ClassRegistration> m_classes;
};

std::unique_ptr<WordRegistration> RegisterWord();

} // namespace OfficeServers
