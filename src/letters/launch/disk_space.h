#pragma once

// Whether the drives that letters are written on have room. A low drive is the user's to judge.

#include <cstdint>
#include <string>

enum DriveSelector : std::int16_t
{
    kProgramDrive = 33,
    kSystemDrive = 34,
};

/// Asks whether to go on when a drive is low; true to go on.
bool CheckAvailableMemory();
/// True when the drive has room; otherwise the line that says what is free, or empty when it can't be told.
bool CheckDriveSpace(std::string& line, std::int16_t selector);
