/*
 * Lets headers name the string type without its full definition.
 */
#pragma once

namespace Util
{

template <class C>
class TStringAllocator;

// The definition must not repeat this default argument: C++ allows it once.
template <class C, class A = TStringAllocator<C>>
class TString;

} // namespace Util
