/*
 * Checks in scratch folders that NativePath turns backslashes into slashes and gives each
 * component the spelling found on disk.
 */
#include "platform/windows/paths.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

namespace
{

TEST(Paths, BackslashesAndCaseFindTheFileThatExists)
{
    Testing::ScratchFolder folder;
    folder.Write("Company Letters/Ledgerhawk Letter Templates/Émile.doc", "x");
    const std::string root = folder.Path().string();
    EXPECT_EQ(Platform::NativePath(root + "\\company letters\\LEDGERHAWK letter templates\\émile.DOC"),
              root + "/Company Letters/Ledgerhawk Letter Templates/Émile.doc");
    EXPECT_EQ(Platform::NativePath(root + "\\COMPANY LETTERS\\"), root + "/Company Letters/");
}

TEST(Paths, WhatDoesNotExistKeepsItsSpelling)
{
    Testing::ScratchFolder folder;
    folder.Write("Data/old.csv", "x");
    const std::string root = folder.Path().string();
    EXPECT_EQ(Platform::NativePath(root + "\\DATA\\New.CSV"), root + "/Data/New.CSV");
    // Matching stops at the first component not found: after Missing, DATA is not changed to Data.
    EXPECT_EQ(Platform::NativePath(root + "\\Missing\\DATA\\old.csv"), root + "/Missing/DATA/old.csv");
}

TEST(Paths, AnExactMatchWinsOverAnotherSpelling)
{
    Testing::ScratchFolder folder;
    // The two names differ in case alone, so this test needs a file system that keeps them apart.
    folder.Write("a/Book.xlsx", "1");
    folder.Write("a/book.xlsx", "2");
    const std::string root = folder.Path().string();
    EXPECT_EQ(Platform::NativePath(root + "/a/book.xlsx"), root + "/a/book.xlsx");
    // Neither file matches exactly; the answer expected is Book.xlsx, which sorts first by byte
    // value.
    EXPECT_EQ(Platform::NativePath(root + "/a/BOOK.xlsx"), root + "/a/Book.xlsx");
}

} // namespace
