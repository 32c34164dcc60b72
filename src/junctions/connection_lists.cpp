#include "junctions/connection_lists.h"

#include "model/scene.h"

ConnectionLists BoardConnectionLists() {
    return {BoardComponents, BoardWires, BoardJunctions, BoardWireSerial};
}

ConnectionLists HouseConnectionLists() {
    return {HouseComponents, HouseWires, HouseJunctions, HouseWireSerial};
}
