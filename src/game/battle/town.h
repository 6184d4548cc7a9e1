#pragma once
// A decorative town: a grid of straight roads across a rectangle centred on the world origin and rows of
// rectangular houses in the blocks between them. It builds a town on its first frame and a new one when
// the R key goes down; every piece is a child object of the generator.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/vec.h"

namespace fh {

class InputState;

class RandomCityGenerator2D_Fixed final : public Component {
  public:
    struct Road {
        bool isHorizontal = false;
        float position = 0;  // y of a horizontal road, x of a vertical one
        float start = 0, end = 0;
    };
    // A rectangle from its lower-left corner.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        float xMin() const { return x; }
        float xMax() const { return x + width; }
        float yMin() const { return y; }
        float yMax() const { return y + height; }
        // Strict on both axes: rectangles that only touch do not overlap.
        bool Overlaps(const Rect& o) const {
            return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
        }
    };
    struct HouseRect {
        Rect rect;
        ObjectRef visualObject;
    };
    struct Block {
        float left = 0, right = 0, bottom = 0, top = 0;
        Vec2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
        Vec2 Size() const { return {right - left, top - bottom}; }
    };
    // A guide the editor would draw for the selected generator.
    struct GizmoBox {
        Vec3 center;
        Vec3 size;
        Color color;
        bool wire = false;
    };

    // Settings.
    int minRoads = 4;
    int maxRoads = 8;
    Vec2 citySize{50, 50};
    float roadWidth = 2;
    float minRoadSpacing = 12;
    // Our renderers have no materials: a set material is kept by name and chooses the house colour rule.
    std::string roadMaterial;
    float roadMargin = 5;
    Color roadColor{0.5f, 0.5f, 0.5f, 1};
    float minHouseWidth = 1.5f;
    float maxHouseWidth = 3.5f;
    float minHouseHeight = 2;
    float maxHouseHeight = 4.5f;
    std::string houseMaterial;
    std::string houseSprite;  // a picture path under the package data; empty: none
    float houseToRoadGap = 1;
    float houseToHouseGap = 0.6f;
    int maxHousesPerBlock = 8;

    // State.
    std::vector<Road> roads;
    std::vector<HouseRect> houses;
    std::vector<ObjectRef> visualHouses;
    std::vector<ObjectRef> roadObjects;
    std::vector<Rect> occupiedAreas;

    // Where the draws come from; null is the cosmetic generator, so a town never moves a battle.
    Rng* random = nullptr;
    // The keys read for R; null is the current stage's input.
    const InputState* input = nullptr;

    void Start() override { GenerateCity(); }
    void Update(float dt) override;

    void GenerateCity();
    void ClearCity();
    void GenerateRoads();
    std::vector<Block> DivideCityIntoBlocks() const;
    void GenerateHousesInBlock(const Block& b);
    void GenerateHousesHorizontally(float left, float right, float bottom, float top);
    void GenerateHousesVertically(float left, float right, float bottom, float top);
    // Returns the houses placed.
    int GenerateHouseRow(float start, float end, float fixedPos, bool isHorizontal, int index);
    bool CheckOverlap(const Rect& rect) const;
    GameObject* CreateHouseVisual(Vec2 position, float width, float height, bool isHorizontal);
    void VisualizeCity();
    void CreateRoadBand(float start, float end, float position, float width, bool isHorizontal);
    GameObject* CreateRoadLine(Vec2 from, Vec2 to);
    GameObject* CreateRoadArea(Vec2 center, Vec2 size);
    std::vector<GizmoBox> OnDrawGizmosSelected() const;

    // Drawing orders: under every piece of the battle map; the road bands over their edge lines.
    static constexpr int kHouseOrder = -40, kRoadLineOrder = -39, kRoadAreaOrder = -38;

  private:
    // k rows from start to end, spread across `extent` from `across`.
    void Rows(float start, float end, float across, float extent, float smallest, bool isHorizontal);
    Rng& rng() const { return random ? *random : CosmeticRandom::rng(); }
};

// Registers "零件/随机城镇", an object carrying the generator, when missing.
void 注册城镇模板();

}  // namespace fh
