#pragma once
// The page keeps the data folder in IndexedDB; what is written there reaches it only when
// the page copies the folder over, which a committed change asks for (the page coalesces).

namespace engine::web {

void storedFilesChanged();

}  // namespace engine::web
