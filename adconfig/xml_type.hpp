#pragma once

// Which configuration document is being applied; AGlobal is the Account document.
enum class XML : int { Local = 0, Global = 1, AGlobal = 2 };
