#include "input/effective_stress.h"

#include "input/layer_interpolation.h"

#include <algorithm>

namespace qarvo::input {

EffectiveStressProfile::EffectiveStressProfile(std::vector<Layer> layers, double waterTable_ft)
    : layers_(std::move(layers)), waterTable_ft_(waterTable_ft) {
    // A depth belongs to the first layer whose bottom reaches it, so a layer
    // holds the soil from the deepest bottom above it down to its own bottom
    // (nothing when its bottom is not below that).
    double deepest_ft = 0.0;
    for (std::size_t k = 0; k < layers_.size(); ++k) {
        holdsFrom_ft_.push_back(deepest_ft);
        if (k == 0 || layers_[k].bottom_ft > deepest_ft) {
            deepest_ft = std::max(deepest_ft, layers_[k].bottom_ft);
            deepestLayer_ = k;
        }
    }
}

double EffectiveStressProfile::sliceWeight_psf(double d_ft) {
    const double sliceTop_ft = d_ft - 1.0;
    while (firstLayer_ < layers_.size() && layers_[firstLayer_].bottom_ft <= sliceTop_ft)
        ++firstLayer_;
    double weight_psf = 0.0;
    double covered_ft = sliceTop_ft; // the slice is summed downward from its top
    for (std::size_t k = firstLayer_; k < layers_.size() && covered_ft < d_ft; ++k) {
        const Layer& layer = layers_[k];
        const double partBottom_ft = std::min(d_ft, layer.bottom_ft);
        const double part_ft = partBottom_ft - std::max(covered_ft, holdsFrom_ft_[k]);
        if (part_ft <= 0.0)
            continue;
        weight_psf += part_ft * interpolateInLayer(layer, layer.ends[0].unitWeight,
                                                   layer.ends[1].unitWeight, d_ft);
        covered_ft = partBottom_ft;
    }
    if (covered_ft < d_ft)
        weight_psf += (d_ft - covered_ft) * layers_[deepestLayer_].ends[1].unitWeight;
    if (d_ft > waterTable_ft_)
        weight_psf -= kWaterUnitWeight_pcf;
    return weight_psf;
}

double EffectiveStressProfile::at_psf(double z_ft) {
    if (layers_.empty() || !(z_ft >= 1.0))
        return 0.0;
    const auto wholeFeet = static_cast<std::size_t>(z_ft);
    while (sum_psf_.size() <= wholeFeet) {
        const double d_ft = static_cast<double>(sum_psf_.size());
        sum_psf_.push_back(sum_psf_.back() + sliceWeight_psf(d_ft));
    }
    return sum_psf_[wholeFeet];
}

double effectiveVerticalStress_psf(const std::vector<Layer>& layers, double waterTable_ft,
                                   double z_ft) {
    return EffectiveStressProfile(layers, waterTable_ft).at_psf(z_ft);
}

} // namespace qarvo::input
