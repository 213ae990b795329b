#pragma once

// SAFEARRAY: a multi-dimensional array with bounds, as Automation passes a block of cells.
//
// Indexes are given first dimension first, as a caller writes them: element (row, column) of a 2-D array of cells
// is `LONG index[] = {row, column}`. In memory the first dimension varies fastest, and `rgsabound` holds the bounds
// last dimension first; use SafeArrayGetLBound and SafeArrayGetUBound rather than reading it.

#include "include/platform/com/variant.h"

struct SAFEARRAYBOUND
{
    ULONG cElements;
    LONG lLbound;
};

struct SAFEARRAY
{
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};

/// Features: what the elements are, so that destroying and copying the array frees and copies them.
constexpr USHORT FADF_AUTO = 0x0001;
constexpr USHORT FADF_STATIC = 0x0002;
constexpr USHORT FADF_FIXEDSIZE = 0x0010;
constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
constexpr USHORT FADF_BSTR = 0x0100;
constexpr USHORT FADF_UNKNOWN = 0x0200;
constexpr USHORT FADF_DISPATCH = 0x0400;
constexpr USHORT FADF_VARIANT = 0x0800;

/// A new array of `dimensions` dimensions with the bounds given first dimension first, its elements zeroed
/// (VT_EMPTY for variants, null texts). Null for an element type that arrays can't hold or when memory runs out.
SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds);

/// A new one-dimensional array.
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG elements);

/// Frees the array and what its elements own. DISP_E_ARRAYISLOCKED while it is locked.
HRESULT SafeArrayDestroy(SAFEARRAY* array);

/// A deep copy: texts and variants copied, object references added.
HRESULT SafeArrayCopy(SAFEARRAY* array, SAFEARRAY** copy);

UINT SafeArrayGetDim(SAFEARRAY* array);
UINT SafeArrayGetElemsize(SAFEARRAY* array);
HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);

/// The bounds of dimension `dimension`, counted from 1. DISP_E_BADINDEX for a dimension the array lacks.
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);

/// Copies an element out: a text or a variant is copied, an object reference added; the caller owns the copy.
/// `value` is overwritten, not freed, so it must hold nothing (an empty variant, a null text).
/// DISP_E_BADINDEX for an index outside the bounds.
HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indexes, void* value);

/// Copies a value into an element, freeing what the element held. For texts `value` is a BSTR, for objects an
/// interface pointer, otherwise a pointer to the value.
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indexes, void* value);

/// The address of an element, without locking.
HRESULT SafeArrayPtrOfIndex(SAFEARRAY* array, const LONG* indexes, void** element);

/// Locks the array and answers its data; each lock must be undone. A locked array can't be destroyed.
HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
HRESULT SafeArrayLock(SAFEARRAY* array);
HRESULT SafeArrayUnlock(SAFEARRAY* array);

/// Changes the count and lower bound of the last dimension, keeping the elements that stay and freeing those that
/// go. DISP_E_ARRAYISLOCKED while locked.
HRESULT SafeArrayRedim(SAFEARRAY* array, const SAFEARRAYBOUND* lastBound);
