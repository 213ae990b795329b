/*
 * Implements safe arrays: a descriptor with its bounds, and a separate zeroed block of elements.
 * Creation records the element type in a hidden header and sets feature flags from it; those flags
 * then decide how elements are copied and freed, so that texts, objects and variants are owned by
 * the array. Element access turns indexes into a linear offset, with the first dimension varying
 * fastest. A lock count keeps the data from being destroyed or resized while a caller holds a
 * pointer obtained through SafeArrayAccessData.
 */
#include "include/platform/com/safearray.h"
#include "include/platform/com/dispatch.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace
{

// The element type is kept in a header just before the descriptor, as FADF_HAVEVARTYPE promises.
struct Header
{
    VARTYPE type;
    USHORT reserved;
    ULONG padding;
};
// The header's 8 bytes keep the descriptor behind it aligned within the allocated block.
static_assert(sizeof(Header) == 8 && alignof(SAFEARRAY) <= 8);

// Arrays of more elements than a LONG can index are refused.
constexpr ULONGLONG kMaximumElements = std::numeric_limits<LONG>::max();

// Valid only for descriptors made by AllocateDescriptor, since it steps back into memory that
// belongs to the same block.
Header* HeaderOf(SAFEARRAY* array)
{
    return reinterpret_cast<Header*>(array) - 1;
}

// The bounds, last dimension first; indexed through a pointer, since there are cDims of them.
SAFEARRAYBOUND* Bounds(SAFEARRAY* array)
{
    return array->rgsabound;
}

// Bytes per element; 0 marks a type that can't be an element, which makes SafeArrayCreate refuse
// it.
ULONG ElementSize(VARTYPE type)
{
    switch (type)
    {
    case VT_I1:
    case VT_UI1:
        return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
        return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
        return 8;
    case VT_BSTR:
        return sizeof(BSTR);
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return sizeof(void*);
    case VT_VARIANT:
        return sizeof(VARIANT);
    case VT_DECIMAL:
        return sizeof(DECIMAL);
    default:
        return 0;
    }
}

// The ownership flags set here drive FreeElements, CopyElement and SafeArrayPutElement. A type
// without one is treated as plain bytes, so a new type that owns something needs a flag and a
// branch in each of them.
USHORT FeaturesOf(VARTYPE type)
{
    switch (type)
    {
    case VT_BSTR:
        return FADF_HAVEVARTYPE | FADF_BSTR;
    case VT_DISPATCH:
        return FADF_HAVEVARTYPE | FADF_DISPATCH;
    case VT_UNKNOWN:
        return FADF_HAVEVARTYPE | FADF_UNKNOWN;
    case VT_VARIANT:
        return FADF_HAVEVARTYPE | FADF_VARIANT;
    default:
        return FADF_HAVEVARTYPE;
    }
}

// One dimension without elements makes the whole count 0.
ULONGLONG ElementCount(SAFEARRAY* array)
{
    ULONGLONG count = 1;
    for (UINT d = 0; d < array->cDims; ++d)
        count *= Bounds(array)[d].cElements;
    return count;
}

// The position of an element in the data, or -1 when an index is out of bounds. The first index given is of the
// first dimension, which varies fastest and whose bounds are stored last.
long long Offset(SAFEARRAY* array, const LONG* indexes)
{
    long long offset = 0;
    long long stride = 1;
    for (UINT i = 0; i < array->cDims; ++i)
    {
        const SAFEARRAYBOUND& bound = Bounds(array)[array->cDims - 1 - i];
        // Widened before subtracting, because an index and a lower bound of opposite signs can
        // differ by more than a LONG holds.
        const long long position = static_cast<long long>(indexes[i]) - bound.lLbound;
        if (position < 0 || position >= bound.cElements)
            return -1;
        // With first bounds 1 to 3 and second bounds 0 to 1, indexes (2, 1) give 1 × 1 + 1 × 3 =
        // 4.
        offset += position * stride;
        stride *= bound.cElements;
    }
    return offset;
}

void* ElementAt(SAFEARRAY* array, long long offset)
{
    return static_cast<char*>(array->pvData) + offset * array->cbElements;
}

// Releases what the elements from first up to, but not including, end own. The memory keeps the
// stale pointers, so the caller must free or cut off that part afterwards.
void FreeElements(SAFEARRAY* array, ULONGLONG first, ULONGLONG end)
{
    for (ULONGLONG i = first; i < end; ++i)
    {
        void* element = ElementAt(array, static_cast<long long>(i));
        if (array->fFeatures & FADF_BSTR)
            SysFreeString(*static_cast<BSTR*>(element));
        else if (array->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH))
        {
            if (auto* object = *static_cast<IUnknown**>(element))
                object->Release();
        }
        else if (array->fFeatures & FADF_VARIANT)
            VariantClear(static_cast<VARIANT*>(element));
    }
}

// Copies one element into place; the place holds nothing that needs freeing.
HRESULT CopyElement(SAFEARRAY* array, void* target, const void* source)
{
    if (array->fFeatures & FADF_BSTR)
    {
        const BSTR text = *static_cast<const BSTR*>(source);
        // The length is passed explicitly, so embedded null characters survive; a null text stays
        // null.
        BSTR copy = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
        if (text && !copy)
            return E_OUTOFMEMORY;
        *static_cast<BSTR*>(target) = copy;
        return S_OK;
    }
    if (array->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH))
    {
        auto* object = *static_cast<IUnknown* const*>(source);
        if (object)
            object->AddRef();
        *static_cast<IUnknown**>(target) = object;
        return S_OK;
    }
    if (array->fFeatures & FADF_VARIANT)
    {
        auto* variant = static_cast<VARIANT*>(target);
        // The target may be uninitialized, and VariantCopy clears its target first, so it must be
        // a valid empty variant by then.
        VariantInit(variant);
        return VariantCopy(variant, static_cast<const VARIANT*>(source));
    }
    std::memcpy(target, source, array->cbElements);
    return S_OK;
}

SAFEARRAY* AllocateDescriptor(VARTYPE type, UINT dimensions)
{
    // SAFEARRAY already contains room for one bound, hence the minus one; dimensions must be at
    // least 1.
    const std::size_t size = sizeof(Header) + sizeof(SAFEARRAY) + (dimensions - 1) * sizeof(SAFEARRAYBOUND);
    // Zeroing leaves the lock count at 0 and the data pointer null.
    auto* header = static_cast<Header*>(std::calloc(1, size));
    if (!header)
        return nullptr;
    header->type = type;
    auto* array = reinterpret_cast<SAFEARRAY*>(header + 1);
    array->cDims = static_cast<USHORT>(dimensions);
    array->fFeatures = FeaturesOf(type);
    array->cbElements = ElementSize(type);
    return array;
}

void FreeDescriptor(SAFEARRAY* array)
{
    // The allocation begins at the header, so that address, not the descriptor's, goes to free.
    std::free(HeaderOf(array));
}

} // namespace

// Bounds are given first dimension first. Null is returned for bad arguments, an unsupported type,
// too many elements or lack of memory.
SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds)
{
    if (dimensions == 0 || dimensions > std::numeric_limits<USHORT>::max() || !bounds || ElementSize(type) == 0)
        return nullptr;
    ULONGLONG count = 1;
    for (UINT d = 0; d < dimensions; ++d)
    {
        count *= bounds[d].cElements;
        // Checked after each factor: a count below 2^31 times a 32-bit size stays below 2^63, so
        // the product can't wrap before it is tested.
        if (count > kMaximumElements)
            return nullptr;
    }
    SAFEARRAY* array = AllocateDescriptor(type, dimensions);
    if (!array)
        return nullptr;
    // Stored in reverse, the order that Offset and the bound queries expect.
    for (UINT d = 0; d < dimensions; ++d)
        Bounds(array)[dimensions - 1 - d] = bounds[d];
    // Zeroed memory is VT_EMPTY for variants and null for texts and objects.
    array->pvData = std::calloc(count == 0 ? 1 : count, array->cbElements);
    // At least one element is requested even for an empty array, so null here always means
    // failure.
    if (!array->pvData)
    {
        FreeDescriptor(array);
        return nullptr;
    }
    return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG elements)
{
    const SAFEARRAYBOUND bound{elements, lowerBound};
    return SafeArrayCreate(type, 1, &bound);
}

// A null array counts as destroyed. A locked one is left untouched.
HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (!array)
        return S_OK;
    if (array->cLocks > 0)
        return DISP_E_ARRAYISLOCKED;
    // The elements go first, as finding them needs both the data block and the descriptor.
    FreeElements(array, 0, ElementCount(array));
    std::free(array->pvData);
    FreeDescriptor(array);
    return S_OK;
}

// Makes a deep copy: texts are duplicated, objects get another reference and variants are copied.
// The copy starts unlocked, whatever the source's lock count. A null array copies to null with
// S_OK.
HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy)
{
    if (!copy)
        return E_INVALIDARG;
    *copy = nullptr;
    if (!array)
        return S_OK;
    SAFEARRAY* result = AllocateDescriptor(HeaderOf(array)->type, array->cDims);
    if (!result)
        return E_OUTOFMEMORY;
    // Both arrays store their bounds in the same reversed order, so they are copied as they stand.
    // This must precede any SafeArrayDestroy of the result, which counts elements from them.
    std::memcpy(Bounds(result), Bounds(array), array->cDims * sizeof(SAFEARRAYBOUND));
    const ULONGLONG count = ElementCount(array);
    result->pvData = std::calloc(count == 0 ? 1 : count, array->cbElements);
    if (!result->pvData)
    {
        FreeDescriptor(result);
        return E_OUTOFMEMORY;
    }
    for (ULONGLONG i = 0; i < count; ++i)
    {
        const auto offset = static_cast<long long>(i);
        const HRESULT copied = CopyElement(result, ElementAt(result, offset), ElementAt(array, offset));
        if (FAILED(copied))
        {
            // Elements not reached yet are still zero, which frees as nothing, so a half-filled
            // copy can be destroyed normally.
            SafeArrayDestroy(result);
            return copied;
        }
    }
    *copy = result;
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array)
{
    return array ? array->cDims : 0;
}

UINT SafeArrayGetElemsize(SAFEARRAY* array)
{
    return array ? array->cbElements : 0;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type)
{
    if (!array || !type)
        return E_INVALIDARG;
    *type = HeaderOf(array)->type;
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!array || !bound)
        return E_INVALIDARG;
    // Dimensions are numbered from 1. In an array of two, dimension 1 is at position 1 and
    // dimension 2 at position 0.
    if (dimension < 1 || dimension > array->cDims)
        return DISP_E_BADINDEX;
    *bound = Bounds(array)[array->cDims - dimension].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!array || !bound)
        return E_INVALIDARG;
    if (dimension < 1 || dimension > array->cDims)
        return DISP_E_BADINDEX;
    // The upper bound is inclusive: lower bound 1 with 3 elements gives 3. A dimension without
    // elements gives one less than its lower bound, such as -1 for 0.
    const SAFEARRAYBOUND& range = Bounds(array)[array->cDims - dimension];
    *bound = static_cast<LONG>(static_cast<long long>(range.lLbound) + range.cElements - 1);
    return S_OK;
}

// The pointer leads into the array's own data and takes no lock; a successful SafeArrayRedim may
// leave it dangling.
HRESULT SafeArrayPtrOfIndex(SAFEARRAY* array, const LONG* indexes, void** element)
{
    if (!array || !indexes || !element)
        return E_INVALIDARG;
    const long long offset = Offset(array, indexes);
    if (offset < 0)
        return DISP_E_BADINDEX;
    *element = ElementAt(array, offset);
    return S_OK;
}

// The caller receives a copy of its own, to free or release. Whatever the value held before is
// overwritten without being freed.
HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indexes, void* value)
{
    if (!value)
        return E_INVALIDARG;
    void* element = nullptr;
    const HRESULT found = SafeArrayPtrOfIndex(array, indexes, &element);
    if (FAILED(found))
        return found;
    if (array->fFeatures & FADF_VARIANT)
        VariantInit(static_cast<VARIANT*>(value));
    return CopyElement(array, value, element);
}

// Stores a copy, so the caller keeps ownership of what it passed in.
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indexes, void* value)
{
    void* element = nullptr;
    const HRESULT found = SafeArrayPtrOfIndex(array, indexes, &element);
    if (FAILED(found))
        return found;
    // Texts and objects are given as themselves, everything else by address.
    const bool byValue = (array->fFeatures & (FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH)) != 0;
    // For texts and objects the parameter itself is the element, so its address is taken to give
    // CopyElement the pointer to an element it expects. A null is then a valid value to store.
    const void* source = byValue ? static_cast<const void*>(&value) : value;
    if (!byValue && !value)
        return E_INVALIDARG;
    // VariantCopy releases the old content itself, so variants skip the saving and releasing
    // below.
    if (array->fFeatures & FADF_VARIANT)
        return VariantCopy(static_cast<VARIANT*>(element), static_cast<const VARIANT*>(source));
    // Holds the old element bit for bit, without a reference of its own, until the new one is in
    // place.
    alignas(VARIANT) unsigned char previous[sizeof(VARIANT)];
    std::memcpy(previous, element, array->cbElements);
    const HRESULT copied = CopyElement(array, element, source);
    if (FAILED(copied))
    {
        std::memcpy(element, previous, array->cbElements);
        return copied;
    }
    // The old value is released last: when the same object is stored again, its new reference is
    // already counted and it can't be destroyed in between.
    if (array->fFeatures & FADF_BSTR)
        SysFreeString(*reinterpret_cast<BSTR*>(previous));
    else if (array->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH))
    {
        if (auto* object = *reinterpret_cast<IUnknown**>(previous))
            object->Release();
    }
    return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* array)
{
    if (!array)
        return E_INVALIDARG;
    ++array->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array)
{
    if (!array)
        return E_INVALIDARG;
    if (array->cLocks == 0)
        return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

// Each successful call adds a lock that SafeArrayUnaccessData must take back; until then
// SafeArrayDestroy and SafeArrayRedim refuse the array.
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data)
{
    if (!array || !data)
        return E_INVALIDARG;
    ++array->cLocks;
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array)
{
    return SafeArrayUnlock(array);
}

// Replaces the bounds of the last dimension, its lower bound included, and keeps the elements that
// still fit at their offsets.
HRESULT SafeArrayRedim(SAFEARRAY* array, const SAFEARRAYBOUND* lastBound)
{
    if (!array || !lastBound)
        return E_INVALIDARG;
    if (array->cLocks > 0)
        return DISP_E_ARRAYISLOCKED;
    // The last dimension varies slowest, so its elements are a contiguous tail of the data.
    ULONGLONG slice = 1;
    // Starts at 1 because position 0 is the last dimension. In a 3 by 4 array a slice is 3
    // elements; cutting the 4 to 2 frees offsets 6 to 11.
    for (UINT d = 1; d < array->cDims; ++d)
        slice *= Bounds(array)[d].cElements;
    SAFEARRAYBOUND& last = Bounds(array)[0];
    const ULONGLONG before = slice * last.cElements;
    const ULONGLONG after = slice * lastBound->cElements;
    if (after > kMaximumElements)
        return E_OUTOFMEMORY;
    // Done before the block shrinks, while the elements to be cut off can still be reached.
    if (after < before)
        FreeElements(array, after, before);
    void* data = std::realloc(array->pvData, (after == 0 ? 1 : after) * array->cbElements);
    // A failed realloc leaves the old block intact. Growing then fails with the array unchanged,
    // while shrinking carries on in the larger block.
    if (!data && after > before)
        return E_OUTOFMEMORY;
    if (data)
        array->pvData = data;
    // realloc doesn't clear the added memory, and stray bytes there would later be freed as texts,
    // objects or variants.
    if (after > before)
        std::memset(ElementAt(array, static_cast<long long>(before)), 0, (after - before) * array->cbElements);
    // Written only once the data matches, so that a failed call keeps the old bounds.
    last = *lastBound;
    return S_OK;
}
