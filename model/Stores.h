// The record arrays of the drawing model and the per-object side arrays. All are made
// once, before the main window exists, and never resized.
#pragma once

#include <cstdint>

#include "model/ObjectRecord.h"

constexpr int UndoLevels = 10;

// The 28 record arrays, each of MaxObjects records.
extern ObjectRecord* objects;          // the drawing; 0 .. objnum-1 in use
extern ObjectRecord* savedobjects;     // the drawing as last saved, opened or cleared
extern ObjectRecord* backupobjects;    // kept while the open and merge dialogs preview
extern ObjectRecord* routworkrecords;  // scratch of the automatic rout command
extern ObjectRecord* routs;            // the toolpath; 0 .. tracecnt-1 in cutting order
extern ObjectRecord* transmitrecords;  // routs of a saved project read for the order pages
extern ObjectRecord* savedrouts;       // routs as last saved, with savedobjects
extern ObjectRecord* backuprouts;      // kept with backupobjects
// Undo level slot s's records. Two slots may point at the same arrays (an import fills
// every level with one drawing): OwnUndoLevel(s) before writing them.
extern ObjectRecord* undoobjects[UndoLevels];
extern ObjectRecord* undorouts[UndoLevels];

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

// The side arrays saved with each undo level.
extern uint8_t undorouted[UndoLevels][MaxObjects];
extern int32_t undoroutindex[UndoLevels][MaxObjects];
extern uint8_t undolastresult[UndoLevels][MaxObjects];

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

// Gives slot s record arrays of its own if it shares them with another slot: arrays no
// slot uses, whose contents are left as they were (the caller writes them whole).
void OwnUndoLevel(int s);
// Slot to shares slot from's record arrays (its own go back to the free ones).
void ShareUndoLevel(int to, int from);

// Empties the drawing stores: objects, the saved copies, the rout work records, every
// undo level (marked blank) and the side arrays (records blank, links -1, marks 0, drawing-order
// marks 1). backupobjects, backuprouts and transmitrecords are left as they are: their
// users fill them before reading. With used below MaxObjects only the slots before it
// are emptied (the rest must be empty already).
void ClearDrawingStores(int32_t used = MaxObjects);

// Allocates the 28 record arrays in their fixed order. Runs once; they live as long as
// the program.
void AllocateRecordStores();
