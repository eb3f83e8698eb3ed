#pragma once
// One thing to build in one cell of a level map: its type name, its grid
// position and the circuits and options its legend entry gave it.
//
// Every cell made from one legend entry holds the *same* circuit list and
// option dictionary (shared objects, not copies): a legend entry that covers a
// whole wall stays one small record, and devices that only read their circuits
// need nothing more. Whoever must change one cell's options first gives that
// cell its own copy (own_options()).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nal {

using CircuitList = std::vector<std::int32_t>;
using OptionMap = std::map<std::string, std::string>;

struct Element {
    explicit Element(std::string _type)
        : type(std::move(_type)),
          circuits(std::make_shared<CircuitList>()),
          options(std::make_shared<OptionMap>()) {}

    std::string type;
    std::int32_t x = 0;  // grid column from the middle of the map, grows to the right
    std::int32_t y = 0;  // grid row from the middle of the map, grows upward
    std::shared_ptr<CircuitList> circuits;  // never null
    std::shared_ptr<OptionMap> options;     // never null

    bool has_option(const std::string& key) const { return options->count(key) != 0; }
    // The raw value text of an option, or nullptr when the key is absent.
    const std::string* option(const std::string& key) const {
        const auto it = options->find(key);
        return it == options->end() ? nullptr : &it->second;
    }
    // Detaches this element's options from the ones its legend entry shares,
    // so a change stays with this cell.
    OptionMap& own_options() {
        options = std::make_shared<OptionMap>(*options);
        return *options;
    }
};

}  // namespace nal
