#pragma once

// The host's reference-counted, copy-on-write narrow string. The host library exports none of its members, so every
// binary that uses the class carries its own copy of each one, and all of them must agree on the block layout below:
// a block that one binary allocated may be released by another.
//
// A string is one pointer to its text, which lies 32 bytes into a block of the string allocator:
//
//   0  u16 reference count          8  u64 length, characters with the NUL (0 also means empty)
//   2  u8  flags                    16 u64 block size as granted          24 u32 guard
//   3  u8  overhead (36)            32 the text and its NUL                  ... block size - 4: u32 guard

#include "include/host/util/memory.h"
#include "include/host/util/ops.h"
#include "include/host/util/resource_manager.h"
#include "include/host/util/status.h"
#include "include/host/util/string_functions.h"
#include "include/host/util/tstring_fwd.h"
#include "include/platform/windows/types.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Util
{

struct TStringBlock
{
    std::uint16_t count;
    std::uint8_t flags;
    std::uint8_t overhead;
    std::uint32_t unused1;
    std::uint64_t length;
    std::uint64_t blockSize;
    std::uint32_t guard;
    std::uint32_t unused2;
};
static_assert(sizeof(TStringBlock) == 32);
static_assert(offsetof(TStringBlock, flags) == 2 && offsetof(TStringBlock, overhead) == 3);
static_assert(offsetof(TStringBlock, length) == 8 && offsetof(TStringBlock, blockSize) == 16);
static_assert(offsetof(TStringBlock, guard) == 24);
static_assert(std::endian::native == std::endian::little, "the block layout is little-endian");

namespace TStringLayout
{
inline constexpr std::uint16_t kFullCount = 0xFFFF;
inline constexpr std::uint8_t kFlagStatic = 0x08;
/// Set by code that writes into the buffer directly, while it does.
inline constexpr std::uint8_t kFlagBufferOut = 0x04;
inline constexpr std::size_t kHeaderSize = sizeof(TStringBlock);
inline constexpr std::size_t kOverhead = 36;
inline constexpr std::uint32_t kGuard = 0xFDFDFDFD;
/// Count 1, flags 0x01 and the overhead, written as one word into every new block.
inline constexpr std::uint32_t kNewBlockWord = 0x24010001;
inline constexpr std::size_t kEmptyBlockSize = 38;
inline constexpr std::size_t kMinimumCapacity = 32;
inline constexpr std::size_t kStep = 4096;
inline constexpr std::size_t kCapacityAlignment = 16;

/// The size of a block that holds exactly `characters` (with the NUL): the header, the text and the trailing guard,
/// rounded up to an even number.
constexpr std::size_t ExactBlockSize(std::size_t characters)
{
    return (characters + kOverhead + 1) & ~std::size_t{1};
}

/// The text capacity of a block that must grow to hold `characters`: powers of two up to one step, then whole steps.
constexpr std::size_t GrownCapacity(std::size_t characters)
{
    std::size_t capacity = characters <= kStep ? std::max(std::bit_ceil(characters), kMinimumCapacity)
                                               : characters / kStep * kStep + kStep;
    return (capacity + kCapacityAlignment - 1) / kCapacityAlignment * kCapacityAlignment;
}
} // namespace TStringLayout

template <class C>
class TStringAllocator
{
public:
    static void* Allocate(std::size_t& size) { return TStringAllocatorMemAllocate(size); }
    static void Release(void* block, std::size_t size) { TStringAllocatorMemRelease(block, size); }
    static bool Reallocate(void*& block, std::size_t size) { return GetMemoryManager().Reallocate(block, size); }
};

template <class C, class A>
class TString
{
    static_assert(std::is_same_v<C, char>, "the host string holds narrow text");

public:
    TString() noexcept : m_text(EmptyRep()) {}
    TString(const C* text) : m_text(EmptyRep()) { *this = text; }
    TString(const TString& other) : m_text(nullptr) { Share(other.Text()); }
    TString(TString&& other) noexcept : m_text(other.Text()) { other.m_text = EmptyRep(); }
    ~TString() { Release(); }

    TString& operator=(const TString& other)
    {
        if (this == &other || m_text == other.m_text)
            return *this;
        C* incoming = other.Text();
        Release();
        Share(incoming);
        return *this;
    }

    TString& operator=(TString&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            m_text = other.Text();
            other.m_text = EmptyRep();
        }
        return *this;
    }

    TString& operator=(const C* text)
    {
        if (text == m_text)
            return *this;
        if (text == nullptr || *text == 0)
        {
            Release();
            return *this;
        }
        // The text may lie in this string's own block: discarding a shared block keeps it alive for its other
        // holders, and an unshared one needs no room beyond what it has.
        std::size_t size = std::strlen(text) + 1;
        C* buffer = PrepareToWrite(true, size);
        if (buffer == nullptr)
            return *this;
        std::memmove(buffer, text, size);
        SetLength(size);
        return *this;
    }

    TString& operator+=(const TString& other)
    {
        Append(other);
        return *this;
    }

    /// Appends another string. An empty string takes the other's text and shares it.
    void Append(const TString& other)
    {
        std::size_t added = other.GetLength();
        if (added == 0)
            return;
        if (IsEmpty())
        {
            *this = other;
            return;
        }
        std::size_t own = GetLength();
        C* buffer = PrepareToWrite(false, own + added + 1);
        if (buffer == nullptr)
            return;
        // Read the other's text only now: when it is this string, it has moved with the block.
        std::memmove(buffer + own, other.Text(), added);
        buffer[own + added] = 0;
        SetLength(own + added + 1);
    }

    TString& operator+=(const C* text)
    {
        if (text == nullptr || *text == 0)
            return *this;
        if (LiesInText(text))
            return *this += TString(text);
        std::size_t added = std::strlen(text);
        std::size_t own = GetLength();
        C* buffer = PrepareToWrite(own == 0, own + added + 1);
        if (buffer == nullptr)
            return *this;
        std::memcpy(buffer + own, text, added);
        buffer[own + added] = 0;
        SetLength(own + added + 1);
        return *this;
    }

    TString& operator+=(C character)
    {
        if (character == 0)
            return *this;
        std::size_t own = GetLength();
        C* buffer = PrepareToWrite(own == 0, own + 2);
        if (buffer == nullptr)
            return *this;
        buffer[own] = character;
        buffer[own + 1] = 0;
        SetLength(own + 2);
        return *this;
    }

    /// Makes a non-empty text empty in place; an unshared block keeps its capacity.
    void Empty()
    {
        if (IsEmpty())
            return;
        TStringBlock* block = BlockOf(Text());
        if ((block->count > 1 || IsStatic(block)) && PrepareToWrite(true, 1) == nullptr)
            return;
        m_text[0] = 0;
        SetLength(1);
    }

    /// Sets the string from at most `count` characters of the text; a count below 1 or an empty text empties it.
    void Copy(const C* text, std::int32_t count)
    {
        if (text == nullptr || *text == 0 || count < 1)
        {
            Empty();
            return;
        }
        if (LiesInText(text))
        {
            Copy(TString(text).Text(), count);
            return;
        }
        std::size_t copied = strnlen(text, static_cast<std::size_t>(count));
        C* buffer = PrepareToWrite(true, static_cast<std::size_t>(count) + 1);
        if (buffer == nullptr)
            return;
        std::memcpy(buffer, text, copied);
        buffer[copied] = 0;
        SetLength(copied + 1);
    }

    /// Makes the text unique and writable with room for `size` characters including the NUL. With `discard` a
    /// shared text is not copied. Returns the buffer, or null when no block could be had (the string is then null
    /// until its next member points it at the empty representation).
    C* PrepareToWrite(bool discard, std::size_t size)
    {
        using namespace TStringLayout;
        if (m_text == nullptr)
            m_text = EmptyRep();
        TStringBlock* block = BlockOf(m_text);
        bool isStatic = IsStatic(block);
        if (isStatic || block->count >= 2)
        {
            if (!discard && !isStatic)
                return CopySharedBlock(block, size);
            C* fresh = NewBlock(ExactBlockSize(std::max<std::size_t>(size, 1)));
            Unreference(block);
            m_text = fresh;
            return m_text;
        }
        if (size != 0 && size > Capacity(block))
            return GrowBlock(block, size);
        return m_text;
    }

    /// Hands out the text for direct writing, unique and with room for `size` characters including the NUL. The
    /// writer ends with ReleaseBuffer, which takes the length from the text.
    C* GetBuffer(std::size_t size)
    {
        C* buffer = PrepareToWrite(false, size);
        if (buffer != nullptr)
            BlockOf(buffer)->flags |= TStringLayout::kFlagBufferOut;
        return buffer;
    }

    void ReleaseBuffer()
    {
        TStringBlock* block = BlockOf(Text());
        if (IsStatic(block))
            return;
        block->flags &= static_cast<std::uint8_t>(~TStringLayout::kFlagBufferOut);
        block->length = std::strlen(m_text) + 1;
    }

    /// printf-style formatting; the string keeps its value when the host can't format.
    void Format(TString format, ...)
    {
        va_list arguments;
        va_start(arguments, format);
        C* formatted = FormatStringV(format.Text(), arguments);
        va_end(arguments);
        if (formatted == nullptr)
            return;
        *this = formatted;
        GetMemoryManager().Free(formatted);
    }

    /// Sets the string to the template with "%1" to "%9" replaced by the const char* arguments of those numbers.
    void ReplaceParams(TString templateText, ...)
    {
        va_list arguments;
        va_start(arguments, templateText);
        ReplaceParamsV(templateText, arguments);
        va_end(arguments);
    }

    void ReplaceParamsV(const TString& templateText, va_list arguments)
    {
        constexpr int kMaximumParameter = 9;
        // An argument may point into the text this string holds now: keep that text alive until the end.
        const TString previous(*this);
        *this = templateText;
        const C* taken[kMaximumParameter] = {};
        int takenCount = 0;
        std::size_t position = 0;
        while (const C* found = FindString(Text(), "%", position, CaseSensitivity::Sensitive))
        {
            std::size_t at = static_cast<std::size_t>(found - m_text);
            C digit = m_text[at + 1];
            if (digit < '1' || digit > '9')
            {
                position = at + 1;
                continue;
            }
            int number = digit - '0';
            while (takenCount < number)
                taken[takenCount++] = va_arg(arguments, const C*);
            const C* argument = taken[number - 1];
            if (argument == nullptr)
            {
                position = at + 1;
                continue;
            }
            if (!ReplaceAt(at, 2, argument, std::strlen(argument), position))
                return;
        }
    }

    /// Replaces every occurrence of `find`, scanning on after each inserted text. Returns how many were found.
    int ReplaceAll(const C* find, const C* replacement, CaseSensitivity sensitivity)
    {
        if (find == nullptr || *find == 0)
            return 0;
        const C* with = replacement != nullptr ? replacement : "";
        // Either text may point into this string: keep the current text alive while this string changes.
        const TString previous(*this);
        std::size_t findLength = std::strlen(find);
        std::size_t withLength = std::strlen(with);
        int occurrences = 0;
        std::size_t position = 0;
        while (const C* found = FindString(Text(), find, position, sensitivity))
        {
            ++occurrences;
            if (!ReplaceAt(static_cast<std::size_t>(found - m_text), findLength, with, withLength, position))
                break;
        }
        return occurrences;
    }

    void TrimRight()
    {
        std::size_t own = GetLength();
        if (own == 0 || !IsTrimmedSpace(m_text[own - 1]))
            return;
        C* buffer = PrepareToWrite(false, 1);
        if (buffer == nullptr)
            return;
        Util::TrimRight(buffer);
        SetLength(std::strlen(buffer) + 1);
    }

    /// Loads entry `id` of message table `table` of the binary `module`. A missing table or entry leaves the
    /// string as it was, traces the failure and answers false.
    bool LoadStringA(HINSTANCE module, SHORT table, SHORT id)
    {
        LocalOps scope;
        Status status;
        TString loaded;
        GetResourceManager().LoadText(status, module, table, id, loaded, kMessageTableResourceType);
        if (status.Succeeded() && loaded.m_text != m_text)
            *this = loaded;
        scope.ReportStatus(status);
        return status.Succeeded();
    }

    /// Drops this string's reference and points it at the shared empty representation.
    void Release()
    {
        if (m_text != nullptr)
            Unreference(BlockOf(m_text));
        m_text = EmptyRep();
    }

    const C* c_str() const { return Text(); }
    operator const C*() const { return Text(); }
    std::size_t GetLength() const
    {
        std::uint64_t length = BlockOf(Text())->length;
        return length == 0 ? 0 : static_cast<std::size_t>(length - 1);
    }
    bool IsEmpty() const { return GetLength() == 0; }

    /// The header of the block that holds a string's text.
    static const TStringBlock* BlockOf(const C* text)
    {
        return reinterpret_cast<const TStringBlock*>(reinterpret_cast<const unsigned char*>(text) -
                                                     TStringLayout::kHeaderSize);
    }

    /// The one block that every empty string shares. It is never released and its count never changes.
    static C* EmptyRep()
    {
        static C* const text = MakeEmptyRep();
        return text;
    }

private:
    C* Text() const { return m_text != nullptr ? m_text : EmptyRep(); }

    static TStringBlock* BlockOf(C* text)
    {
        return reinterpret_cast<TStringBlock*>(reinterpret_cast<unsigned char*>(text) - TStringLayout::kHeaderSize);
    }
    static bool IsStatic(const TStringBlock* block) { return (block->flags & TStringLayout::kFlagStatic) != 0; }
    static std::size_t Capacity(const TStringBlock* block) { return block->blockSize - block->overhead; }

    static void WriteGuards(TStringBlock* block)
    {
        auto* bytes = reinterpret_cast<unsigned char*>(block);
        std::memcpy(bytes + offsetof(TStringBlock, guard), &TStringLayout::kGuard, sizeof(TStringLayout::kGuard));
        std::memcpy(bytes + block->blockSize - sizeof(TStringLayout::kGuard), &TStringLayout::kGuard,
                    sizeof(TStringLayout::kGuard));
    }

    static C* TextOf(void* block)
    {
        return reinterpret_cast<C*>(static_cast<unsigned char*>(block) + TStringLayout::kHeaderSize);
    }

    /// A new block of at least `blockSize` bytes with an empty text, or null.
    static C* NewBlock(std::size_t blockSize)
    {
        void* memory = A::Allocate(blockSize);
        if (memory == nullptr)
            return nullptr;
        auto* block = static_cast<TStringBlock*>(memory);
        std::memset(memory, 0, TStringLayout::kHeaderSize);
        std::memcpy(memory, &TStringLayout::kNewBlockWord, sizeof(TStringLayout::kNewBlockWord));
        block->length = 1;
        block->blockSize = blockSize;
        WriteGuards(block);
        C* text = TextOf(memory);
        text[0] = 0;
        return text;
    }

    static C* MakeEmptyRep()
    {
        alignas(TStringBlock) static unsigned char storage[TStringLayout::kEmptyBlockSize] = {};
        auto* block = reinterpret_cast<TStringBlock*>(storage);
        std::memcpy(storage, &TStringLayout::kNewBlockWord, sizeof(TStringLayout::kNewBlockWord));
        block->flags |= TStringLayout::kFlagStatic;
        block->length = 1;
        block->blockSize = TStringLayout::kEmptyBlockSize;
        WriteGuards(block);
        return TextOf(storage);
    }

    static void Unreference(TStringBlock* block)
    {
        if (IsStatic(block))
            return;
        if (block->count < 2)
            A::Release(block, block->blockSize);
        else
            --block->count;
    }

    /// Points this string at `text`, sharing its block. A block whose count is full is not shared once more, since
    /// the count would wrap and the text be freed while in use: this string gets a copy of the text instead.
    void Share(C* text)
    {
        TStringBlock* block = BlockOf(text);
        if (IsStatic(block))
        {
            m_text = text;
            return;
        }
        if (block->count < TStringLayout::kFullCount)
        {
            ++block->count;
            m_text = text;
            return;
        }
        std::size_t size = static_cast<std::size_t>(std::max<std::uint64_t>(block->length, 1));
        m_text = NewBlock(TStringLayout::ExactBlockSize(size));
        if (m_text == nullptr)
            return;
        std::memcpy(m_text, text, size - 1);
        m_text[size - 1] = 0;
        SetLength(size);
    }

    /// Gives this string its own copy of a shared block, with room for `size` characters.
    C* CopySharedBlock(TStringBlock* shared, std::size_t size)
    {
        std::size_t request = std::max<std::size_t>(size, std::max<std::uint64_t>(shared->length, 1));
        std::size_t blockSize =
            std::max<std::size_t>(TStringLayout::GrownCapacity(request) + shared->overhead, shared->blockSize);
        void* memory = A::Allocate(blockSize);
        Unreference(shared);
        if (memory == nullptr)
        {
            m_text = nullptr;
            return nullptr;
        }
        std::memcpy(memory, shared, shared->blockSize - sizeof(TStringLayout::kGuard));
        auto* block = static_cast<TStringBlock*>(memory);
        block->flags &= static_cast<std::uint8_t>(~TStringLayout::kFlagStatic);
        block->count = 1;
        block->blockSize = blockSize;
        WriteGuards(block);
        m_text = TextOf(memory);
        return m_text;
    }

    /// Grows an unshared block in place by the growth rule; the text stays.
    C* GrowBlock(TStringBlock* block, std::size_t size)
    {
        std::size_t blockSize = block->overhead + TStringLayout::GrownCapacity(size);
        void* memory = block;
        if (!A::Reallocate(memory, blockSize))
        {
            A::Release(block, block->blockSize);
            m_text = nullptr;
            return nullptr;
        }
        block = static_cast<TStringBlock*>(memory);
        block->blockSize = blockSize;
        WriteGuards(block);
        m_text = TextOf(memory);
        return m_text;
    }

    /// Replaces `removed` characters at `at` by `inserted` characters of `insert`; `next` is set to the position
    /// after the inserted text. False when no block could be had.
    bool ReplaceAt(std::size_t at, std::size_t removed, const C* insert, std::size_t inserted, std::size_t& next)
    {
        std::size_t own = GetLength();
        std::size_t length = own - removed + inserted;
        C* buffer = PrepareToWrite(false, std::max(length, own) + 1);
        if (buffer == nullptr)
            return false;
        std::memmove(buffer + at + inserted, buffer + at + removed, own - at - removed + 1);
        std::memcpy(buffer + at, insert, inserted);
        SetLength(length + 1);
        next = at + inserted;
        return true;
    }

    /// Whether `text` points into this string's own text, which moves or changes when this string is written.
    bool LiesInText(const C* text) const
    {
        const C* own = Text();
        std::less_equal<const C*> notAfter;
        return notAfter(own, text) && notAfter(text, own + GetLength());
    }

    void SetLength(std::size_t length) { BlockOf(m_text)->length = length; }

    C* m_text;
};

} // namespace Util
