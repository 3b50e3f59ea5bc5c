#pragma once

#include "tarv/foundation/ITarvDataObject.h"
#include "tarv/foundation/ZPtrArray.h"

/// An owning list of top-level records.
class TARV_API ITarvDataObjectListe : public Z_PtrArray<ITarvDataObject, Z_ListGrundTyp> {
 public:
  using SortCallback = AT_Ordnung (*)(ITarvDataObject* a, ITarvDataObject* b);

  ITarvDataObjectListe();
  ITarvDataObjectListe(const ITarvDataObjectListe& other);
  ITarvDataObjectListe& operator=(const ITarvDataObjectListe& other);
  ~ITarvDataObjectListe() override;

  static Z_LStringW StaticClassName() { return L"ITarvDataObjectListe"; }
  static Z_LStringW StaticClassString() { return StaticClassName(); }
  virtual Z_LStringW ClassName() const;
  virtual Z_LStringW LowerClassName() const;

  /// The number of rows in the whole table, as the last page said; 0 in a list that was not loaded by pages.
  virtual int GetGesamtAnzahl() const;
  /// Sets that number to the number of elements held.
  virtual void ResetGesamtAnzahl();
  /// Deletes every record and sets that number to 0.
  void RemoveAll() override;

  /// The exchange form is one sequence, "liste", with a class item for each record.
  virtual bool ToExchangeItem(Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info) const;
  /// Replaces the records. Stops with false at the first that cannot be read; those before it stay.
  virtual bool FromExchangeItem(const Z_ExchangeItemClass* item, Z_ExchangeContainerInfo* info);

  /// Sorts, and keeps both arguments for later sorted insertions. Does nothing without a callback, and
  /// changes nothing when the callback throws.
  virtual void Sort(SortCallback callback, bool ascending);
  using Z_PtrArray::Sort;
  /// What the callback answers, turned round unless ascending; without one, equal.
  AT_Ordnung CompareElements(const void* a, const void* b) const override;

  bool CopyFrom(const Z_Basis& source) override;

 protected:
  /// Takes copies of the records and the total count, and keeps its own way of sorting.
  void CopyRecords(const ITarvDataObjectListe& source);
  void SetGesamtAnzahl(int count) { gesamt_anzahl_ = count; }

 private:
  SortCallback sort_callback_ = nullptr;
  bool ascending_ = false;
  int gesamt_anzahl_ = 0;
};
