// The drawing-database helper the bridge's commands work through: document
// locking, record names, copying one drawing's entities into another and
// erasing them again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objectarx/host.h"
#include "sheetlink/drawdata.h"
#include "sheetlink/entity_ops.h"

namespace VrShareArxFun {

class CVrAcDb {
 public:
  // Null: the current document's drawing.
  explicit CVrAcDb(arx::Database* db = nullptr);
  // Modules derive their own helpers from it; copies share the database.
  virtual ~CVrAcDb() = default;
  CVrAcDb(const CVrAcDb&) = default;
  CVrAcDb& operator=(const CVrAcDb&) = default;
  arx::Database& Db() { return *m_db; }

  // Binds to another database (null: the current document's at this moment).
  void IniVrAcDb(arx::Database* db);

  // Locks the document that shows the database (mode 4) or releases it
  // (mode 2); the mode it had goes to oldMode. The mode it has already is
  // eOk and changes nothing, so giving back oldMode undoes a lock. 330
  // (reported) when no document shows the database.
  int LockAcDbDoc(arx::LockMode mode, arx::LockMode* oldMode = nullptr);
  // The document that shows the bound database; 330 when none does.
  int GetAcDbDoc(arx::Document*& doc);
  // Its file as folder (with its closing '/'), title and extension (with its
  // dot), each where given; 330 (told) when no document shows it.
  int GetAcDbFileName(std::string* folder, std::string* name, std::string* ext);
  std::vector<std::string> GetRecsName(const std::string& table) const;
  // The same into names, erased records passed over; eInvalidInput (told
  // by the iterator and again here) for a table the drawing has none of.
  int GetRecsName(const std::string& table, std::vector<std::string>& names);
  // A null name is false without a trace.
  bool IsHasSymbolTabRec(const std::string& table, const char* name) const;
  bool IsHasLayer(const char* name) const { return IsHasSymbolTabRec("LAYER", name); }
  // The table's records, for the caller to change in place; with newRec set
  // a new empty record goes to rec whatever the outcome. eInvalidInput for
  // a table the drawing has none of.
  int OpenSymbolTable(const std::string& table, std::vector<arx::SymbolRecord>*& records, int newRec,
                      std::unique_ptr<arx::SymbolRecord>* rec);
  // Copies the given entities (all of the current space when empty) into
  // dest's current space, or into its block blockName (made when missing),
  // with the records and blocks they use; what dest has already keeps its
  // definition. The copies' ids go to outIds. 124 without dest,
  // eNullObjectId when there is nothing to copy, eWasErased (reported, and
  // nothing copied) for an id that does not open.
  int WBlockCloneObjectsToDb(arx::Database* dest, const std::vector<arx::ObjectId>& ids, const char* blockName,
                             std::vector<arx::ObjectId>* outIds);
  // The same into `to`'s current space.
  int WBlockCloneObjectsToDb(CVrAcDb& to, const std::vector<arx::ObjectId>& ids, std::vector<arx::ObjectId>& newIds);
  // Ids that do not open (erased already) are passed over; the status of
  // the last erasure made, eOk when none was. With purge set, the purge
  // filter's status on the list instead. Groups in the list go too.
  int EraseObjects(const std::vector<arx::ObjectId>& ids, int purge = 0);
  // The ids of the block's entities (null: the current space), in drawing
  // order, of the kind (any without one) on the layer (letter case aside;
  // any when null). 40000 when none is kept; a block that does not exist is
  // reported and is the status.
  int BlockTableGetEntityIds(std::vector<arx::ObjectId>& ids, std::optional<arx::EntityKind> kind = std::nullopt,
                             const char* layer = nullptr, const char* blockName = nullptr);
  // Opens the layer (making it with create set); a new layer, or any with
  // set non-zero, takes the colour and the linetype (CONTINUOUS when that
  // linetype is not in the drawing). The layer's id through id.
  int Layer(const char* name, int colorIndex, const char* linetype, arx::ObjectId* id, int create, int set);
  // The style's font, its fixed height and width factor; made with create
  // set. With shapeFont set the font and the big font are shape files;
  // without it the font is a TrueType face of the simplified-Chinese
  // character set (134) and the style has no big font.
  int TextStyle(const char* name, const char* font, const char* bigFont, double height, double widthFactor,
                int shapeFont, arx::ObjectId* id, int create);
  int RenameSymbolTableRec(const std::string& table, const char* name, const char* newName);
  // Erases the record; when that succeeded and purge is set, the result is
  // the purge filter's on the record.
  int EraseRecWithEntyName(const std::string& table, const char* name, int purge = 0);

  // The record by name, handed back open (the caller closes it). With
  // create set a missing record is made (its block too on the block table)
  // and created becomes 1. A null name on the block table opens the current
  // space; on any other table it is eWrongObjectType. eInvalidInput (reported)
  // for a table the drawing has none of, eKeyNotFound for a missing record.
  int OpenRecWithEntyName(const char* name, const std::string& table, arx::SymbolRecord*& rec, int create,
                          int* created);
  int OpenLayer(const char* name, arx::SymbolRecord*& rec) { return OpenRecWithEntyName(name, "LAYER", rec, 0, nullptr); }
  // The record's id; the null id and eKeyNotFound when there is none.
  int GetRecWithEntyName(const char* name, const std::string& table, arx::ObjectId& id);
  // Walks the table's records from the start, passing over erased ones;
  // eInvalidInput (reported) for a table the drawing has none of.
  int NewIterator(const std::string& table, std::unique_ptr<arx::SymbolTableIterator>& it);
  // Walks the entities of the block (null: the current space); eKeyNotFound
  // for a block that does not exist.
  int NewIterator(const char* blockName, std::unique_ptr<arx::BlockIterator>& it);

  // The named-object dictionary. The object comes back open: the caller
  // closes it (its id through id). eKeyNotFound for a key not stored.
  int NODOpenObject(const char* key, arx::DbObject*& obj, arx::ObjectId* id);
  // Stores the object under the key; the drawing takes it over and its id
  // goes to id. With close set it is closed, else the caller closes it. A
  // refusal (eDuplicateKey, eInvalidInput) drops the object with close set
  // and leaves it the caller's without.
  int NODAddObject(const char* key, std::unique_ptr<arx::DbObject>& obj, arx::ObjectId* id, int close);
  // Takes the entry out; the object itself stays in the drawing.
  int NODRemoveObject(const char* key);

  // Layer states, kept in the record as "off", "frozen" and "locked". Null
  // pointers leave that state alone; names are a list split at sep, layers
  // that do not exist are passed over. eOk.
  int SetLayerStatusAll(const char* names, const bool* off, const bool* frozen, const bool* locked, char sep);
  int SetLayerStatus(const char* names, bool off, const bool* frozen, const bool* locked, char sep) {
    return SetLayerStatusAll(names, &off, frozen, locked, sep);
  }
  int SetAlllayersStatus(const bool* off, const bool* frozen, const bool* locked);
  // Reads the first layer of the list that exists; outputs untouched when none.
  int GetLayerStatus(const char* names, bool& off, bool* frozen, bool* locked, char sep);

  // The erasure's status; an id that does not open is eOk (nothing to erase).
  // With purge set, the purge filter's status on the id instead.
  int EraseObject(arx::ObjectId id, int purge);
  // Empties the block (null: the current space), making it first when create
  // is set; eKeyNotFound for a block that does not exist.
  int EraseAllEntInBlock(const char* blockName, int purge, int create);

  // Save formats: 1, 5, 9, 13 DXF; 4, 8, 12 the host's own format, 14 a
  // template. DXF is written here as R12 whatever its number, its real
  // values to precision decimal places (0 to 16); the host's own format
  // cannot be written here (eNotApplicable, nothing written). A template is
  // never written by this helper: 14 writes nothing and answers eOk.
  int SaveAcDbToFile(const char* fileName, int format, int precision);
  // A ".dxf" file (any case) into a new database; eBadDxfFile for a file
  // that does not exist; the host's own format has no reader here.
  static int ReadFileToNewDb(const char* fileName, std::unique_ptr<arx::Database>& db);

  // Opens the dimension style, made with the defaults when create is set.
  int DimStyle(const char* name, arx::ObjectId* id, int create);
  // eInvalidInput without a record name or for a table the drawing has none
  // of (told), eDuplicateKey for a name the table has.
  int AddRecToSymbolTab(const std::string& table, const arx::SymbolRecord& rec);
  // The previous value.
  long SetAcDbMod(long value);
  // Loads the linetype from a linetype definition file ("*NAME,description"
  // then its pattern line): eFileNotFound without the file, eKeyNotFound
  // when the file has no such linetype, eDuplicateKey when it is loaded.
  int LineType(const char* name, const char* fileName);

  // Names without a record are skipped; eNullObjectId without an entity.
  int SetEntityProperty(arx::Entity* ent, const int* colorIndex, const char* layer, const char* linetype);
  // Makes the layer and linetype records that are missing, then sets every
  // entity that opens; eOk.
  int SetEntitysProperty(const std::vector<arx::ObjectId>& ids, const int* colorIndex, const char* layer,
                         const char* linetype);

  // Reduces the list to the objects nothing refers to (records no entity,
  // layer or reference uses; the records every drawing has are always in
  // use); nothing is erased. Without a list every record nothing uses is
  // erased, over again until none is left.
  int PurgeObjects(std::vector<arx::ObjectId>* ids);

  // 40000 for an empty list; a null name makes an anonymous group.
  int Group(const char* name, const std::vector<arx::ObjectId>& ids, arx::ObjectId* groupId);
  // eKeyNotFound for a group that is not stored.
  int GetGroupObjectIds(const char* name, std::vector<arx::ObjectId>& ids, arx::ObjectId* groupId);

  // Erases the group's entities, and the group itself when eraseGroup is
  // exactly 1, in one erasing with purge (its status is the result);
  // eWrongObjectType for an entity, eKeyNotFound for an id that is neither.
  int EraseAllObjectsInGroup(arx::ObjectId groupId, int eraseGroup);
  // The same on an open group, which the call closes: group is null after.
  // eInvalidInput for no group.
  int EraseAllObjectsInGroup(arx::Group*& group, int eraseGroup);
  // The groups that hold the entity; eWasErased for one that does not open.
  int GetObjectGroupIds(arx::ObjectId id, std::vector<arx::ObjectId>& groupIds);
  // The same for an open entity of the current space, which the call
  // closes; the result is the close's status. eInvalidInput for no entity
  // or one outside the current space.
  int GetObjectGroupIds(const arx::Entity* obj, std::vector<arx::ObjectId>& groupIds);

  // A new database with copies of the entities, the records they use and the
  // blocks their references show; the caller owns it. eWasErased (newDb
  // null) for an id that does not open.
  int CloneObjectsToNewDb(std::unique_ptr<arx::Database>& newDb, const std::vector<arx::ObjectId>& ids);
  // Copies into dest: as the new block blockName (its record's id to
  // outIds; eDuplicateKey for a block dest has), or into dest's current
  // space without a name. 124 without dest.
  int CloneObjectsToDb(arx::Database* dest, const std::vector<arx::ObjectId>& ids, const char* blockName,
                       std::vector<arx::ObjectId>* outIds);

  // One-call entities and the draw-data exchange on the bound database, as
  // the DrawData operations do them on the current document's.
  arx::ObjectId Line(const arx::Point3& start, const arx::Point3& end, int colorIndex, const char* space,
                     const char* layer, const char* linetype);
  arx::ObjectId PLine(const std::vector<arx::Point2>& points, int closed, int colorIndex, const char* space);
  int PolyLine(const std::vector<arx::Point2>& points, const std::vector<double>* bulges, int colorIndex,
               const std::vector<double>* startWidths, const std::vector<double>* endWidths, int closed,
               const char* layer, const char* linetype, const char* space, arx::ObjectId* id,
               const arx::Point3& normal = {0, 0, 1}, double thickness = 0, double elevation = 0,
               const double* constantWidth = nullptr);
  arx::ObjectId Circle(const arx::Point3& center, double radius, int colorIndex, const char* space,
                       const char* layer, const char* linetype, const arx::Point3& normal = {0, 0, 1},
                       double thickness = 0);
  arx::ObjectId Text(const arx::Point3& position, const char* text, double height, double rotation,
                     double widthFactor, const char* space, const char* style, int colorIndex, const char* layer,
                     const char* linetype, int horzMode = 0, int vertMode = 0);
  arx::ObjectId Point(const arx::Point3& position, int colorIndex, const char* space);
  arx::ObjectId Arc(const arx::Point3& center, double radius, double startAngle, double endAngle, int colorIndex,
                    const char* space);
  arx::ObjectId XLine(const arx::Point3& basePoint, const arx::Point3& unitDir, int colorIndex, const char* space);
  arx::ObjectId Ray(const arx::Point3& basePoint, const arx::Point3& unitDir, int colorIndex, const char* space);
  int BlockRef(const char* blockName, const arx::Point3& position, const arx::Point3& scale, double rotation,
               int colorIndex, const char* space, const char* layer, const char* linetype, arx::ObjectId* id);
  int Block(const char* blockName, const std::vector<arx::ObjectId>& ids, const arx::Point3& basePoint, int flag);
  int LineExtents(const Extents& ext, int colorIndex, const char* space, std::vector<arx::ObjectId>* ids);
  int GetAllEntityExtents(Extents& ext, const char* layer);
  int SetViewportExtents(const char* viewport);
  int DrawDataEntitys(int count, const CVrDrawData* data, const char* space, std::vector<arx::ObjectId>* ids);
  int DrawDataEntitys(const std::vector<const CVrDrawData*>& list, const char* space,
                      std::vector<arx::ObjectId>* ids);
  // eInvalidInput without data. The id array and the id after `id` are
  // taken for the callers that pass them and are not used.
  int DrawDataEntity(const CVrDrawData* data, const char* space, arx::ObjectId* id,
                     std::vector<arx::ObjectId>* = nullptr, arx::ObjectId* = nullptr);
  int DrawDataPoint(const CVrDrawData& data, const char* space, arx::ObjectId* id);
  int DrawDataText(const CVrDrawData& data, const char* space, arx::ObjectId* id);
  int DrawDataLine(const CVrDrawData& data, const char* space, arx::ObjectId* id);
  int DrawDataCircle(const CVrDrawData& data, const char* space, arx::ObjectId* id);
  int DrawDataArc(const CVrDrawData& data, const char* space, arx::ObjectId* id);
  int DrawDataPolyline2d(const CVrDrawData& data, const char* space, arx::ObjectId* id);
  int SetEntityDrawData(arx::Entity* ent, const CVrDrawData& data);
  int GetEntityVrData(const arx::Entity* ent, CVrDrawData& data);
  // Appends a copy of the entity to the space (null: the current one; a
  // block that does not exist is made); its id through id.
  int AddEntToSpace(arx::Entity ent, const char* space, arx::ObjectId* id);

 private:
  arx::Database* m_db;
};

}  // namespace VrShareArxFun
