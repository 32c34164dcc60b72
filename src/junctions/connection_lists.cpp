#include "junctions/connection_lists.h"

#include "model/scene.h"

ConnectionLists BoardConnectionLists() {
    return {BoardScene.components, BoardScene.wires, BoardScene.junctions, BoardWireSerial};
}

ConnectionLists HouseConnectionLists() {
    return {HouseScene.components, HouseScene.wires, HouseScene.junctions, HouseWireSerial};
}
