#pragma once

namespace Host
{

class Company;

/// The terms, tax codes and administrator that every new company starts with.
void AddUsualLists(Company& company);

} // namespace Host
