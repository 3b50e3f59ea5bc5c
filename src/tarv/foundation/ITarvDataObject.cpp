/*
 * Supplies the defaults that derived records may override: an empty table name, a plain stored
 * flag, and reference hooks that ignore their map and answer false.
 */
#include "tarv/foundation/ITarvDataObject.h"

Z_LStringW ITarvDataObject::ClassName() const { return StaticClassName(); }
Z_LStringW ITarvDataObject::GetClassNameW() const { return {}; }

bool ITarvDataObject::GetBulkDataUpdate() const { return bulk_data_update_; }
void ITarvDataObject::SetBulkDataUpdate(bool value) { bulk_data_update_ = value; }

bool ITarvDataObject::InsertReferenceKeys(Z_KeyValueList_Map<Z_ID, Z_LStringW>*) { return false; }
bool ITarvDataObject::UpdateReferenceZids(Z_KeyValueList_Map<Z_LStringW, Z_ID>*) { return false; }
