#pragma once
// Troop types and their counters: plain rows of the battle's table 全局.listBZ (id = index).

#include <string>
#include <vector>

namespace fh {

// One counter: multiplier x against an enemy whose type carries the tag.
struct 克制 {
    float x = 1;
    std::string 标签 = "-1";

    克制() = default;
    克制(std::string 标签_, float x_) : x(x_), 标签(std::move(标签_)) {}
};

struct 兵种 {
    int id = 0;
    std::string name;
    float 速度 = 1;
    float 野战 = 1;
    float 攻城 = 1;
    float 优势 = 0;
    float 优势max = 0;
    std::vector<std::string> 标签;
    std::vector<克制> 克制关系;

    // Description of each type by id, shown in the troop-type list.
    static const std::vector<std::string> 兵种1;
    // Gold paid to switch a city to each type, by id.
    static const std::vector<int> 兵种cost;

    兵种() = default;
    // Tagged with its own name.
    兵种(int id_, std::string name_);
    兵种(int id_, std::string name_, float 速度_, float 野战_, float 攻城_);
    // The given tags replace the own-name tag.
    兵种(int id_, std::string name_, float 速度_, float 野战_, float 攻城_, std::vector<std::string> 标签_);
    兵种(int id_, std::string name_, float 速度_, float 野战_, float 攻城_, std::vector<std::string> 标签_,
         std::vector<克制> 克制关系_);

    bool 有标签(const std::string& tag) const;
};

}  // namespace fh
