// The record arrays of the drawing model and the per-object side arrays. All are made
// once, before the main window exists, and never resized.
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

constexpr int UndoLevels = 10;

// The eight record arrays, each of MaxObjects records.
extern ObjectRecord* objects;          // the drawing; 0 .. objnum-1 in use
extern ObjectRecord* savedobjects;     // the drawing as last saved, opened or cleared
extern ObjectRecord* backupobjects;    // kept while the open and merge dialogs preview
extern ObjectRecord* routworkrecords;  // scratch of the automatic rout command
extern ObjectRecord* routs;            // the toolpath; 0 .. tracecnt-1 in cutting order
extern ObjectRecord* transmitrecords;  // routs of a saved project read for the order pages
extern ObjectRecord* savedrouts;       // routs as last saved, with savedobjects
extern ObjectRecord* backuprouts;      // kept with backupobjects

// Per-object side arrays, indexed like objects.
extern uint8_t routed[MaxObjects];        // 1 when the object has a rout element
extern int32_t routindex[MaxObjects];     // position of its rout element; -1 none
extern uint8_t selected[MaxObjects];      // chosen by the current window or chain selection
extern uint8_t copyset[MaxObjects];       // taken by the pending copy, move, mirror or rotate
extern uint8_t lastresult[MaxObjects];    // made by the last window paste, protrusion or repeat
extern uint8_t repeatresult[MaxObjects];  // made by the running repeat
extern uint8_t revcontour[MaxObjects];    // members of the contour of revolution being worked
extern uint8_t chainvisited[MaxObjects];  // visit marks of the chain walks
extern uint8_t todraw[MaxObjects];        // drawing-order marks of the screen
extern uint8_t todrawprint[MaxObjects];   // drawing-order marks of the printer

// The side arrays saved with each undo level, UndoLevels rows of MaxObjects each, made
// with the record arrays.
extern uint8_t (*undorouted)[MaxObjects];
extern int32_t (*undoroutindex)[MaxObjects];
extern uint8_t (*undolastresult)[MaxObjects];

// 1 while undo level slot s holds the empty drawing without its arrays being written:
// every record blank, links -1, marks 0, whatever the arrays hold. A level is written
// only when a drawing is pushed into it, so that an empty drawing's ten levels cost no
// memory.
extern uint8_t undoblank[UndoLevels];

// What undo level slot s holds, read through its blank mark.
ObjectRecord UndoObject(int s, int32_t i);
ObjectRecord UndoRout(int s, int32_t i);
uint8_t UndoRouted(int s, int32_t i);
int32_t UndoRoutIndex(int s, int32_t i);
uint8_t UndoLastResult(int s, int32_t i);

// The undo levels' records (drawing and toolpath) are kept in blocks of
// UndoBlockRecords records, each block shared by every slot whose records there are the
// same: a level written after a change of a few objects costs the blocks that changed,
// not a copy of the stores.
constexpr int32_t UndoBlockRecords = 1024;

// Slot s takes the records of objs and routs (MaxObjects each). Blocks equal to slot
// like's (-1: none) or blank are shared, the others written.
void WriteUndoRecords(int s, const ObjectRecord* objs, const ObjectRecord* routs, int like);
// Copies slot s's records into objs and routs (MaxObjects each).
void ReadUndoRecords(int s, ObjectRecord* objs, ObjectRecord* routs);
// Slot to holds slot from's records.
void ShareUndoLevel(int to, int from);
// Slot s's toolpath records all blank.
void BlankUndoRouts(int s);
// Every slot's records blank (their blocks free for later levels).
void BlankUndoRecords();

// Empties the drawing stores: objects, the saved copies, the rout work records, every
// undo level (marked blank) and the side arrays (records blank, links -1, marks 0, drawing-order
// marks 1). backupobjects, backuprouts and transmitrecords are left as they are: their
// users fill them before reading. With used below MaxObjects only the slots before it
// are emptied (the rest must be empty already).
void ClearDrawingStores(int32_t used = MaxObjects);

// Allocates the eight record arrays in their fixed order, then the undo levels' side
// arrays. Runs once; they live as long as the program.
void AllocateRecordStores();
