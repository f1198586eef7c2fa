// Fuzz target: the text of a save file, read as each of the records the seven files hold.
// Whatever the text, reading gives a record or a problem, never a crash; and a record that was
// read, written and read again is the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/persistence/achievement.h"
#include "game/persistence/allocation.h"
#include "game/persistence/currency.h"
#include "game/persistence/goods_class_s.h"
#include "game/persistence/save_file.h"
#include "game/persistence/system_time.h"
#include "game/persistence/treasuretims.h"

namespace {

template <typename T>
void readWriteRead(const std::string& text) {
  std::string problem;
  auto record = zd::SaveFile::parse<T>(text, problem);
  if (!record) return;
  const std::string written = zd::SaveFile::text(*record);
  auto again = zd::SaveFile::parse<T>(written, problem);
  if (!again || zd::SaveFile::text(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  readWriteRead<zd::Currency>(text);
  readWriteRead<zd::GoodsClassS>(text);
  readWriteRead<zd::SystemTime>(text);
  readWriteRead<zd::Allocation>(text);
  readWriteRead<zd::Treasuretims>(text);
  readWriteRead<zd::Achievement>(text);
  return 0;
}
