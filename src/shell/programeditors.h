#pragma once
// The editor windows that the program's menu opens.

/// Registers the factory of every editor window that the program has with the menu.
void registerProgramEditors();
