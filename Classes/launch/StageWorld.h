#pragma once

class CXMLNode;

// The element steps of a stage file that fill the world's records. Each takes the element (a null node reads
// nothing) and skips, with a log line, an entry whose id names nothing or lies outside its table.

// "armytypeinfo": the shipped values first, then each army type 0..31 the stage overrides.
void readStageArmyTypes(const CXMLNode& element);
// "campinfo": each camp is created and filled, then every camp is registered (ids above 1,000 as sub-camps).
void readStageCamps(const CXMLNode& element);
// "camprelation": relation values (-100..100) and alliance months, set both ways.
void readStageCampRelations(const CXMLNode& element);
// "cityinfo": every value, or with fixedOnly the enabled flag, names and level values alone.
void readStageCities(const CXMLNode& element, bool fixedOnly);
// "cityarmyinfo": garrison slots 0..31 of existing cities.
void readStageGarrisons(const CXMLNode& element);
// "generalinfo": generals 1..9,999, each entered in the live table after he is read; with fixedOnly only
// the values a save does not hold, and a89 becomes the stage's special skill.
void readStageGenerals(const CXMLNode& element, bool fixedOnly);
// "npcinfo": system units, entered in the live table.
void readStageNpcs(const CXMLNode& element);
// "Itemsinfo": one unit of each item into the storehouse of an existing camp.
void readStageStorehouses(const CXMLNode& element);
// Every camp takes its leader's city as capital and its leader's office as its kept office.
void settleCampCapitals();
