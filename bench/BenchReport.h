// The benchmark's table: one row a figure, one column an editor, each peer
// followed by the ratio ours/peer.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

class Report
{
public:
    static double median(std::vector<double> samples);

    // Column keys: "ours", "plain", "qsci", "floor".
    void set(const std::string& figure, const std::string& column, double value);
    // The value, or a negative number when there is none.
    double get(const std::string& figure, const std::string& column) const;
    // A note; one given already is not repeated.
    void note(const std::string& text);
    void forced(const std::string& editor, const std::string& what);

    void print(std::ostream& out) const;

private:
    std::vector<std::string> m_order;
    std::map<std::string, std::map<std::string, double>> m_values;
    std::vector<std::string> m_notes;
    std::map<std::string, std::string> m_forced;
};

} // namespace bench
