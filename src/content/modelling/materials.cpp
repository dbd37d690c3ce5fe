/*
 * Makes materials and models, and keeps the common ones under a path so that they are made once
 * and then shared. The New functions hand out a fresh material on each call, while the named ones
 * go through LoadOrMake. AddModel and SharedMesh build on the same two ideas for objects and
 * meshes.
 */
#include "content/modelling/materials.h"

#include "content/modelling/painter.h"

namespace content {

using engine::Blend;
using engine::LoadOrMake;
using engine::Material;
using engine::MaterialRef;
using engine::TextureRef;

namespace {

MaterialRef NewMaterial(const char* shader, TextureRef texture, Blend blend) {
    auto material = std::make_shared<Material>(shader, blend);
    material->SetColor(Material::kColor, engine::kWhite);
    material->SetTexture(Material::kMainTexture, std::move(texture));
    return material;
}

TextureRef SpotTexture() {
    return LoadOrMake<engine::Texture>("Textures/Spot", [] {
        // The ground is white with no alpha, so the spot fades in alpha alone and no dark fringe
        // appears at its rim. Radius 31 in a picture of 64 leaves a clear texel at the border.
        Painter painter({64, 64}, engine::kWhite.WithAlpha(0));
        painter.Glow({32, 32}, 31, engine::kWhite);
        return painter.ToTexture();
    });
}

}  // namespace

MaterialRef NewLitMaterial(TextureRef texture, Blend blend) {
    return NewMaterial("lit", std::move(texture), blend);
}

MaterialRef NewUnlitMaterial(TextureRef texture, Blend blend) {
    return NewMaterial("unlit", std::move(texture), blend);
}

MaterialRef SolidMaterial() {
    return LoadOrMake<Material>("Materials/Solid", [] { return NewLitMaterial(); });
}

MaterialRef SoftSpotMaterial() {
    // This and the halo use the same spot texture and differ in blend: this one covers what is
    // behind, the other brightens it.
    return LoadOrMake<Material>("Materials/SoftSpot", [] { return NewUnlitMaterial(SpotTexture(), Blend::Alpha); });
}

MaterialRef HaloMaterial() {
    return LoadOrMake<Material>("Materials/Halo", [] { return NewUnlitMaterial(SpotTexture(), Blend::Additive); });
}

engine::Object& AddModel(engine::Object& parent, std::string name, engine::MeshRef mesh, MaterialRef material) {
    engine::Object& model = parent.CreateChild(std::move(name));
    // A null material means the shared solid one, so changing it through the renderer would change
    // other models too.
    model.Add<engine::MeshRenderer>(std::move(mesh), material ? std::move(material) : SolidMaterial());
    return model;
}

engine::MeshRef SharedMesh(const std::string& path, const std::function<void(MeshBuilder&)>& model) {
    // The path alone identifies the mesh: a second call with the same path and another model
    // function gets the first mesh. Put whatever varies into the path.
    return LoadOrMake<const engine::Mesh>(path, [&] {
        MeshBuilder builder;
        model(builder);
        return builder.Build();
    });
}

}  // namespace content
