#pragma once
// Once a world turn every United Nations resolution runs one turn shorter; one whose time is up
// leaves the table with its votes, whatever its status.
class Zimo_Handler;

namespace un_pass {

void ageResolutions(Zimo_Handler& h);

}  // namespace un_pass
