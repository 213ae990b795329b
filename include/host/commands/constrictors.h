#pragma once

// Conditions under which the host refuses to run a command. A command carries a list of constrictors; the host
// checks them before it runs the command (LHCommand::IsConstricted).

#include <cstdint>
#include <vector>

enum class AConstrictor : std::int32_t
{
    CompanyFileOpen = 1,
};

enum class AConstrictorSense : std::int32_t
{
    /// The command runs only while the condition holds.
    Required = 0,
    /// The command runs only while the condition does not hold.
    Forbidden = 1,
};

enum class AConstrictorDomain : std::int32_t
{
    Application = 1,
    CompanyFile = 2,
};

struct AConstrictorEntry
{
    AConstrictor constrictor;
    AConstrictorSense sense;
    AConstrictorDomain domain;

    friend bool operator==(const AConstrictorEntry&, const AConstrictorEntry&) = default;
};

class AConstrictorList
{
public:
    void AddConstrictor(AConstrictor constrictor, AConstrictorSense sense, AConstrictorDomain domain)
    {
        m_entries.push_back({constrictor, sense, domain});
    }

    const std::vector<AConstrictorEntry>& Entries() const { return m_entries; }

private:
    std::vector<AConstrictorEntry> m_entries;
};
