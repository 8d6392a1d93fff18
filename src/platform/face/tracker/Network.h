#pragma once

#include <QByteArrayView>

#include <map>
#include <memory>
#include <span>
#include <vector>

struct xnn_runtime;

/// The part of a .tflite model that lies between some of its tensors, run by XNNPACK on the calling thread.
/// Tensors go by their numbers in the file and are laid out row by row, channels last.
class Network
{
public:
    /// The file is trusted: check its digest first.
    Network(QByteArrayView file, int input, const std::vector<int> &outputs);

    /// False when the processor or the library can't run the model.
    bool isValid() const { return _runtime != nullptr; }

    std::span<float> input() { return _tensors.at(_input).values(); }
    void run();
    std::span<const float> output(int tensor) { return _tensors.at(tensor).values(); }

private:
    class Builder;

    /// Floats with the slack after them that XNNPACK's vector loads reach into.
    class Storage
    {
    public:
        explicit Storage(size_t count);
        std::span<float> values() { return {_floats.data(), _count}; }

    private:
        size_t _count;
        std::vector<float> _floats;
    };

    struct RuntimeDeleter
    {
        void operator()(xnn_runtime *runtime) const;
    };

    int _input;
    std::map<int, Storage> _tensors; ///< The input, the outputs and the weights
    std::unique_ptr<xnn_runtime, RuntimeDeleter> _runtime;
};
