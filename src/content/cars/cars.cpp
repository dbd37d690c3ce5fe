/*
 * Registers a showroom car, a cockpit and a networked race car for each design, plus the atlas of
 * car pictures. One list supplies them all, and a design's name both forms its template names and
 * ties it to the config rows.
 */
#include "content/cars/cars.h"

#include "content/cars/cockpit/interior.h"
#include "content/cars/exterior.h"
#include "content/online/online.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "game/core/config/get_config.h"

namespace content {
namespace {

using engine::Object;

const std::vector<CarDesign>& Designs() {
    static const std::vector<CarDesign> designs{Pivvet(),  Orlend(), Skerrik(), Brumlok(),
                                                Velmere(), Halvyn(), Quorrax(), Zevrith()};
    return designs;
}

std::shared_ptr<engine::SpriteAtlas> MakeCarAtlas() {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    for (const game::CarConfig& row : game::GetConfig::Inst().carsConfig().cars) {
        for (const CarDesign& design : Designs()) {
            // Pictures are keyed by row ID: two rows that share a model each get one, and a row
            // whose model matches no design gets none.
            if (design.name == row.model) atlas->sprites[std::to_string(row.ID)] = WholeSprite(PhotographCar(design));
        }
    }
    return atlas;
}

}  // namespace

void DefineCars() {
    // The builders hold `design` by reference, which stays valid after the loop because the list
    // is static.
    for (const CarDesign& design : Designs()) {
        engine::DefineTemplate("MyCars/" + design.name, [&](Object& car) { BuildShowroomCar(car, design); });
        engine::DefineTemplate("Neishi/" + design.name, [&](Object& cockpit) { BuildCockpit(cockpit, design); });
        engine::DefineTemplate("Photon_MyCars/Photon_" + design.name, [&](Object& car) {
            BuildRaceExterior(car, design);
            AddRemoteCarParts(car);
        });
    }
    engine::Define<engine::SpriteAtlas>("SpriteAtlas/CarAtlas", MakeCarAtlas);
}

}  // namespace content
