#pragma once

class COfficial;
class CGeneral;

// The general may hold the office: a ruler office only for a camp's leader, enough experience, the two
// ability conditions, and (with checkClass) the office's class equal to his own.
bool meetsOfficeRequirements(const CGeneral* general, const COfficial* office, bool checkClass);
