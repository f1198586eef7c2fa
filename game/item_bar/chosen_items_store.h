#pragma once
// ChosenItemsStore: what the item bar needs of the save store, which stands above it (the store
// saves the bar's records): saving the items chosen for battle after the bar changed.

namespace zd {

class ChosenItemsStore {
 public:
  // Writes the bar's current records to the chosen-items file.
  virtual void ChoiceGoods() = 0;

 protected:
  ~ChosenItemsStore() = default;
};

}  // namespace zd
