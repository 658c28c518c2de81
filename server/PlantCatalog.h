#pragma once

#include "server/server_export.h"

#include <QStringView>

#include <span>

namespace server {

/// The fixed, hand-written part of the generated plant: the companies, the
/// sales organisation, the product catalogue and the Portuguese names and
/// texts from which the generator draws everything else.
class SERVER_EXPORT PlantCatalog
{
public:
    struct Company
    {
        int code;
        QStringView name, uf, city;
        int sif;
        QStringView mainPlant, secondPlant;      ///< the last three digits of its box numbers
        double share;                            ///< of the plant's shipments
        QStringView orderEntryFilter;            ///< "R" regions, "E" teams; null: no row
        int showShippedProduct;                  ///< EXIBE_PROD_EXPEDICAO, -1 for null
        QStringView tracePrefix, traceSeparator; ///< null: no traceability parameters
        unsigned colour, accent;                 ///< of its logo, 0xRRGGBB
    };

    struct Region
    {
        QStringView name;
        double weight;
        bool exports;
        QStringView city; ///< where its customers are, empty abroad
        QStringView uf;
    };

    /// Sales teams by the kind of customer they serve.
    enum class Team { Retail, Butchers, FoodService, Wholesale, Export };
    struct SalesTeam
    {
        Team team;
        QStringView name;
        double weight;
        std::span<const QStringView> customerKinds;
    };

    struct Line
    {
        QStringView code, description, acronym;
    };

    /// The quarter of the carcass a shipped piece was cut from.
    enum class Quarter { Hind, Fore, Plate, Itself };
    struct Product
    {
        int code;
        QStringView description;
        int line; ///< index into lines()
        int pieceType;
        QStringView classification;
        double minKg, maxKg;
        int minPieces, maxPieces;
        int shelfLifeDays;
        Quarter quarter;
        double popularity;
        bool exportOnly;
    };

    struct ErrorMessage
    {
        QStringView code, text;
    };

    static std::span<const Company> companies();
    static std::span<const Region> regions();
    static std::span<const SalesTeam> teams();
    static std::span<const Line> lines();
    static std::span<const Product> products();
    /// The GTIN-14 of variable measure (indicator 9) that the plant's labels
    /// carry for the product \a code: the plant's company prefix 789100
    /// and the code in six digits.
    static QString gtin(int code);
    static std::span<const QStringView> firstNames();
    static std::span<const QStringView> surnames();
    static std::span<const QStringView> customerNames();
    static std::span<const QStringView> companySuffixes();
    /// An importer abroad, with the city and country it is shipped to.
    struct Importer
    {
        QStringView name;
        QStringView city;
        QStringView country;
    };
    static std::span<const Importer> importers();
    static std::span<const QStringView> farms();
    static std::span<const QStringView> municipalities();
    static std::span<const QStringView> orderObservations();
    static std::span<const ErrorMessage> errorMessages();
};

} // namespace server
