#pragma once

// The change sites of dialog properties. A setter stores its value and tells every other adviser, so that a control
// and the objects watching the same property see the new value; the originator of the change is skipped.

#include "include/host/forms/functor.h"

#include <algorithm>
#include <vector>

class CSimpleAdvisorSite
{
public:
    void Advise(CBFunctor0 sink) { m_sinks.push_back(sink); }

    void Unadvise(CBFunctor0 sink)
    {
        auto found = std::find(m_sinks.begin(), m_sinks.end(), sink);
        if (found != m_sinks.end())
            m_sinks.erase(found);
    }

    void AdviseAll() { AdviseAllExcept(CBFunctor0{}); }

    /// Sinks may advise, unadvise or set again while they are called: each call works on a copy of the list.
    void AdviseAllExcept(CBFunctor0 originator)
    {
        std::vector<CBFunctor0> sinks = m_sinks;
        for (const CBFunctor0& sink : sinks)
            if (!(sink == originator) && std::find(m_sinks.begin(), m_sinks.end(), sink) != m_sinks.end())
                sink();
    }

private:
    std::vector<CBFunctor0> m_sinks;
};
