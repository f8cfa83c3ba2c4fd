// Resource identifiers of the Windows program.
#pragma once

#define IDI_APPLICATION_ICON 101
