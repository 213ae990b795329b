/*
 * Treats a result as a signed 32-bit number whose top bit marks failure, so both tests need only
 * the sign. Failure codes are written as unsigned hex patterns and pass through MakeHResult, which
 * keeps their bits. All of it is constexpr, so the codes can serve as case labels.
 */
#pragma once

// Result codes that more than one layer names. An area that needs a code of its own defines it beside its use.

#include "include/platform/windows/types.h"

// S_FALSE passes too; a caller that must tell it from S_OK has to compare with the code itself.
constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

// The hex literals exceed the largest int32_t, so the cast wraps them: 0x80004005 is 2147500037
// and becomes -2147467259, which FAILED recognises.
constexpr HRESULT MakeHResult(std::uint32_t bits)
{
    return static_cast<HRESULT>(bits);
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MakeHResult(0x80004001);
constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002);
constexpr HRESULT E_POINTER = MakeHResult(0x80004003);
constexpr HRESULT E_ABORT = MakeHResult(0x80004004);
constexpr HRESULT E_FAIL = MakeHResult(0x80004005);
constexpr HRESULT E_UNEXPECTED = MakeHResult(0x8000FFFF);
// Codes beginning 0x8007 carry a system error in their low 16 bits: 5 here is ERROR_ACCESS_DENIED,
// and 0x57 in E_INVALIDARG is 87, ERROR_INVALID_PARAMETER.
constexpr HRESULT E_ACCESSDENIED = MakeHResult(0x80070005);
constexpr HRESULT E_HANDLE = MakeHResult(0x80070006);
constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000E);
constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057);
constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHResult(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHResult(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154);
constexpr HRESULT CO_E_CLASSSTRING = MakeHResult(0x800401F3);
constexpr HRESULT CO_E_SERVER_EXEC_FAILURE = MakeHResult(0x80080005);
constexpr HRESULT MK_E_UNAVAILABLE = MakeHResult(0x800401E3);
constexpr HRESULT MK_E_SYNTAX = MakeHResult(0x800401E4);
constexpr HRESULT RPC_E_CALL_REJECTED = MakeHResult(0x80010001);
constexpr HRESULT RPC_E_SERVERCALL_RETRYLATER = MakeHResult(0x8001010A);
constexpr HRESULT RPC_E_DISCONNECTED = MakeHResult(0x80010108);
// Despite the S in the name this is a failure: the top bit is set, and the low 16 bits hold system
// error 1722 (0x6BA).
constexpr HRESULT RPC_S_SERVER_UNAVAILABLE = MakeHResult(0x800706BA);
constexpr HRESULT RPC_S_CALL_FAILED = MakeHResult(0x800706BE);
constexpr HRESULT RPC_S_CALL_FAILED_DNE = MakeHResult(0x800706BF);
constexpr HRESULT RPC_E_SERVERFAULT = MakeHResult(0x80010105);
constexpr HRESULT MK_E_INVALIDEXTENSION = MakeHResult(0x800401E6);
constexpr HRESULT MK_E_CANTOPENFILE = MakeHResult(0x800401EA);
constexpr HRESULT STG_E_FILENOTFOUND = MakeHResult(0x80030002);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = MakeHResult(0x80020001);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = MakeHResult(0x80020003);
// By Automation's convention, a VT_ERROR variant holding this code also stands for an optional
// argument left out.
constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeHResult(0x80020004);
constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHResult(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = MakeHResult(0x80020006);
constexpr HRESULT DISP_E_NONAMEDARGS = MakeHResult(0x80020007);
constexpr HRESULT DISP_E_BADVARTYPE = MakeHResult(0x80020008);
constexpr HRESULT DISP_E_EXCEPTION = MakeHResult(0x80020009);
constexpr HRESULT DISP_E_OVERFLOW = MakeHResult(0x8002000A);
constexpr HRESULT DISP_E_BADINDEX = MakeHResult(0x8002000B);
constexpr HRESULT DISP_E_ARRAYISLOCKED = MakeHResult(0x8002000D);
constexpr HRESULT DISP_E_BADPARAMCOUNT = MakeHResult(0x8002000E);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = MakeHResult(0x8002000F);
/// What Excel answers for a refused call on its objects: a protected sheet, a bad formula, a bad index.
constexpr HRESULT EXCEL_E_REFUSED = MakeHResult(0x800A03EC);
