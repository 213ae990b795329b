/*
 * Gives the three type lists one shared base that adds nothing to the list element, while each
 * list keeps its own creation and name check.
 */
#pragma once

// The customer, vendor and job type lists: full names only, nested by ':'.

#include "include/host/model/list_element.h"

namespace Brov
{

class EDLTypeElement : public EDLBaseListElement
{
};

class EDLCustomerType : public EDLTypeElement
{
public:
    // Being static, this is picked by the class named in the call, never through an EDLTypeElement
    // pointer.
    static Util::Status Create(EDLCustomerType** type, std::int64_t id, EDLConfirm* confirm);
    static Util::Status IsExistedName(const Text& fullName);
};

class EDLVendorType : public EDLTypeElement
{
public:
    static Util::Status Create(EDLVendorType** type, std::int64_t id, EDLConfirm* confirm);
    static Util::Status IsExistedName(const Text& fullName);
};

class EDLJobType : public EDLTypeElement
{
public:
    static Util::Status Create(EDLJobType** type, std::int64_t id, EDLConfirm* confirm);
    static Util::Status IsExistedName(const Text& fullName);
};

} // namespace Brov
